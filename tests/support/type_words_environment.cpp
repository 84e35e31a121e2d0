// Every test runs with the table of type words installed, as every program does.

#include <gtest/gtest.h>

#include "flow/type_words.h"

namespace {

class TypeWordsEnvironment : public testing::Environment {
public:
    void SetUp() override { quibbo::InstallTypeWords(); }
};

const testing::Environment* const kTypeWords =
    testing::AddGlobalTestEnvironment(new TypeWordsEnvironment);

}  // namespace
