/*
 * Checks that reading a pixel format's masks sets the per-channel divisor and multiplier used to
 * turn an RGB colour into a surface value. The fixture restores the 888 format afterwards so these
 * globals do not carry into other tests.
 */
#include "gfx/color_conversion.h"

#include <gtest/gtest.h>

#include "gfx/surface.h"

namespace quibbo {
namespace {

class ColorConversion : public ::testing::Test {
protected:
    ~ColorConversion() override { ReadPixelFormatMasks(kRgb888Format); }
};

TEST_F(ColorConversion, Of565MasksGivesTheScalesAndTheKeyValue) {
    ReadPixelFormatMasks(kRgb565Format);
    EXPECT_EQ(g_ChannelScales.red.divisor, 8u);
    EXPECT_EQ(g_ChannelScales.red.multiplier, 2048u);
    EXPECT_EQ(g_ChannelScales.green.divisor, 4u);
    EXPECT_EQ(g_ChannelScales.green.multiplier, 32u);
    EXPECT_EQ(g_ChannelScales.blue.divisor, 8u);
    EXPECT_EQ(g_ChannelScales.blue.multiplier, 1u);
    // For grey 200: red 200/8 = 25 times 2048 lands at bit 11, green 200/4 = 50 times 32 at bit 5,
    // and blue 200/8 = 25 at bit 0.
    const PixelValue key = ColorToSurfaceValue(RGB(200, 200, 200));
    EXPECT_EQ(key >> 11, 25u);
    EXPECT_EQ((key >> 5) & 0x3F, 50u);
    EXPECT_EQ(key & 0x1F, 25u);
    // Remainders are dropped channel by channel.
    EXPECT_EQ(ColorToSurfaceValue(RGB(7, 3, 255)), 0u * 2048 + 0u * 32 + 31u);
}

TEST_F(ColorConversion, OfTheBackBuffersFormatGivesEachByte) {
    // The back buffer's format keeps each 8-bit channel whole, so the value matches ColorToPixel.
    ReadPixelFormatMasks(Surface(1, 1));
    EXPECT_EQ(ColorToSurfaceValue(RGB(200, 200, 200)), 0x00C8C8C8u);
    EXPECT_EQ(ColorToSurfaceValue(RGB(1, 2, 3)), ColorToPixel(RGB(1, 2, 3)));
}

}  // namespace
}  // namespace quibbo
