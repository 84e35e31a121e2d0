/*
 * Checks the table that turns type words into objects. Words match in any case, a known word may
 * make nothing, and a missing table is reported loudly rather than yielding empty screens.
 */
#include "flow/type_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "object/object_factory.h"
#include "types/plain_object_types.h"
#include "types/screen_object.h"
#include "types/shooting_star.h"

namespace quibbo {
namespace {

TEST(TypeWords, WordsInAnyCaseMakeTheirClass) {
    EXPECT_TRUE(dynamic_cast<ScreenObject*>(MakeObjectOfType("HALL").get()));
    EXPECT_TRUE(dynamic_cast<ScreenObject*>(MakeObjectOfType("Overlay").get()));
    EXPECT_TRUE(dynamic_cast<ButtonObject*>(MakeObjectOfType("invention").get()));
    EXPECT_TRUE(dynamic_cast<PatientObject*>(MakeObjectOfType("Doctor").get()));
    EXPECT_TRUE(dynamic_cast<shootingStar*>(MakeObjectOfType("shootingstar").get()));
}

TEST(TypeWords, AKnownWordThatMakesNothingIsNotAnUnknownWord) {
    // A known word that builds nothing gives a present optional holding null, while an unknown
    // word gives an empty optional; MakeObjectOfType returns null for both.
    const auto square = MakeObjectOfTypeWord("PlayAreaSquare");
    ASSERT_TRUE(square.has_value());
    EXPECT_EQ(*square, nullptr);
    EXPECT_FALSE(MakeObjectOfTypeWord("gameobject").has_value());
    EXPECT_FALSE(MakeObjectOfType("playareasquare"));
    EXPECT_FALSE(MakeObjectOfType("gameobject"));
}

// A program that forgot to install the table must not show a silently empty screen.
TEST(TypeWordsDeathTest, AMissingInstallIsLoud) {
    // Removes the table; in release builds the failure becomes a diagnostic, otherwise the call
    // aborts.
    SetTypeMaker(nullptr);
#ifdef NDEBUG
    std::vector<std::string> diagnostics;
    SetDiagnosticSink([&](const std::string& line) { diagnostics.push_back(line); });
    EXPECT_FALSE(MakeObjectOfType("hall"));
    EXPECT_FALSE(MakeObjectOfType("hall"));
    SetDiagnosticSink(nullptr);
    // Two failing calls, one diagnostic: the report is made only once.
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_NE(diagnostics[0].find("no object types are installed"), std::string::npos);
#else
    EXPECT_DEATH(MakeObjectOfType("hall"), "no type maker installed");
#endif
    // Reinstalls the table so later tests in the process can still build objects.
    InstallTypeWords();
}

}  // namespace
}  // namespace quibbo
