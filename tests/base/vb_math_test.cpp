/*
 * Tests number helpers: rounding halves to even, Int as the floor, 16-bit conversions that
 * saturate or wrap, and reading numbers from text, either strictly or by taking only the leading
 * number.
 */
#include "base/vb_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quibbo {
namespace {

TEST(VbMath, RoundsHalvesToEven) {
    const struct {
        double in;
        double out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2},
                 {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    }
}

TEST(VbMath, IntIsTheFloor) {
    EXPECT_EQ(Int(2.9), 2);
    EXPECT_EQ(Int(-0.5), -1);
    EXPECT_EQ(Int(-3), -3);
}

// Saturation clamps to -32768..32767 and turns NaN into 0; wrapping keeps the low 16 bits, so
// 32768 becomes -32768; the arithmetic helpers clamp, so -32768 times -1 gives 32767, and CInt
// rounds half to even before clamping.
TEST(VbMath, Int16NeverOverflows) {
    EXPECT_EQ(SaturateToInt16(40000.0), 32767);
    EXPECT_EQ(SaturateToInt16(-40000.0), -32768);
    EXPECT_EQ(SaturateToInt16(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(SaturateToInt16(std::numeric_limits<double>::infinity()), 32767);
    EXPECT_EQ(SaturateToInt16(1LL << 40), 32767);
    EXPECT_EQ(WrapToInt16(32768), -32768);
    EXPECT_EQ(WrapToInt16(-32769), 32767);
    EXPECT_EQ(AddInt16(32000, 1000), 32767);
    EXPECT_EQ(SubtractInt16(-32000, 1000), -32768);
    EXPECT_EQ(MultiplyInt16(-32768, -1), 32767);
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(1e10), 32767);
}

// Strict parsing allows surrounding blanks, a sign, a missing integer or fraction part and an
// exponent, and nothing else. Floor takes 2.9 to 2 and -0.5 to -1, while rounding gives 3 and 0.
// Out-of-range values, even 1e999, clamp; nan and inf are refused.
TEST(VbMath, ReadsContentNumbers) {
    const struct {
        const char* text;
        std::optional<Int16> floor;
        std::optional<Int16> rounded;
    } cases[] = {
        {"2.9", 2, 3},         {"-0.5", -1, 0},      {"  12  ", 12, 12},   {"\t7\t", 7, 7},
        {"+4", 4, 4},          {".5", 0, 0},         {"1.5", 1, 2},        {"3.", 3, 3},
        {"1e2", 100, 100},     {"99999", 32767, 32767}, {"-99999", -32768, -32768},
        {"1e999", 32767, 32767}, {"", std::nullopt, std::nullopt}, {"abc", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt}, {"1 2", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},     {".", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},   {"inf", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseInt16Floor(c.text), c.floor) << '"' << c.text << '"';
        EXPECT_EQ(ParseInt16Rounded(c.text), c.rounded) << '"' << c.text << '"';
    }
}

// Val reads as much number as leads the text after blanks, gives 0 when there is none, and leaves
// a dangling e unread, so 3e gives 3.
TEST(VbMath, ValTakesTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(Val("  12abc"), 12);
    EXPECT_DOUBLE_EQ(Val("-2.5x"), -2.5);
    EXPECT_DOUBLE_EQ(Val("abc"), 0);
    EXPECT_DOUBLE_EQ(Val("3e"), 3);
    EXPECT_DOUBLE_EQ(Val(""), 0);
}

}  // namespace
}  // namespace quibbo
