#pragma once
// Turning a colour into a pixel value of the back buffer's format, channel by
// channel: (channel / divisor) * multiplier, the division discarding the remainder.

#include "gfx/color_ref.h"
#include "gfx/pixel_format.h"

namespace quibbo {

class Surface;

struct ChannelScale {
    std::uint32_t divisor = 1;
    std::uint32_t multiplier = 1;
};

struct ChannelScales {
    ChannelScale red{1, 1u << 16};
    ChannelScale green{1, 1u << 8};
    ChannelScale blue{1, 1};
};

// Set by ReadPixelFormatMasks; 8-8-8 until then.
extern ChannelScales g_ChannelScales;

ChannelScale ScaleForMask(std::uint32_t mask);
void ReadPixelFormatMasks(const PixelFormat& format);
void ReadPixelFormatMasks(const Surface& surface);
PixelValue ColorToSurfaceValue(ColorRef color);

}  // namespace quibbo
