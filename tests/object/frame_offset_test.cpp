/*
 * Checks ParseFrameOffset on offset lines: a number, or stable in any case meaning -1, with an
 * optional /size or \size frame-set size, or +n which adds to a number and turns stable into -n.
 */
#include "object/frame_offset.h"

#include <gtest/gtest.h>

namespace quibbo {
namespace {

TEST(FrameOffset, ReadsEveryForm) {
    const struct {
        const char* line;
        std::int32_t offset;
        std::optional<std::int32_t> size;
    } cases[] = {
        {"120/300", 120, 300}, {"40\\200", 40, 200},  {"stable/300", -1, 300},
        {"12 /30", 12, 30},    {"1 2 /3", 12, 3},    {"10+5", 15, {}},      {"10 +5", 15, {}},
        {"stable+4", -4, {}},  {"Stable + 4", -4, {}}, {"stable", -1, {}},
        {"-1", -1, {}},        {"  77 ", 77, {}},     {"-25", -25, {}},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseFrameOffset(c.line);
        ASSERT_TRUE(parsed) << c.line;
        EXPECT_EQ(parsed->offset, c.offset) << c.line;
        EXPECT_EQ(parsed->frameSetSize, c.size) << c.line;
    }
    // Spaces inside a number are dropped only when a separator follows, so 1 2 /3 reads 12 but 1 2
    // alone fails.
    for (const char* bad : {"", "left", "1/x", "x+1", "1 2"}) {
        EXPECT_FALSE(ParseFrameOffset(bad)) << bad;
    }
}

}  // namespace
}  // namespace quibbo
