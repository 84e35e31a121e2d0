/*
 * Derives from each channel mask how to scale an 8-bit channel into the surface's pixel layout.
 * The result is kept in the global g_ChannelScales, which ColorToSurfaceValue reads, so
 * ReadPixelFormatMasks must run before colours are converted for a new format.
 */
#include "gfx/color_conversion.h"

#include <algorithm>
#include <bit>

#include "gfx/surface.h"

namespace quibbo {

ChannelScales g_ChannelScales;

ChannelScale ScaleForMask(std::uint32_t mask) {
    if (mask == 0) {
        return {256, 1};  // a missing channel contributes nothing
    }
    // Example: the 565 green mask 0x07E0 has shift 5 and six set bits, giving divisor 4 and
    // multiplier 32, so green 255 becomes 63 * 32 = 0x07E0. Channels wider than 8 bits get divisor
    // 1.
    const int shift = std::countr_zero(mask);
    const int width = std::min(std::countr_one(mask >> shift), 8);
    return {1u << (8 - width), 1u << shift};
}

void ReadPixelFormatMasks(const PixelFormat& format) {
    g_ChannelScales = {ScaleForMask(format.redMask), ScaleForMask(format.greenMask),
                       ScaleForMask(format.blueMask)};
}

void ReadPixelFormatMasks(const Surface& surface) {
    ReadPixelFormatMasks(surface.pixelFormat());
}

PixelValue ColorToSurfaceValue(ColorRef color) {
    const auto channel = [](std::uint32_t value, const ChannelScale& scale) {
        return value / scale.divisor * scale.multiplier;
    };
    return channel(GetRValue(color), g_ChannelScales.red) +
           channel(GetGValue(color), g_ChannelScales.green) +
           channel(GetBValue(color), g_ChannelScales.blue);
}

}  // namespace quibbo
