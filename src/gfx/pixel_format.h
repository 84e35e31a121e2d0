#pragma once
// The bit masks of a surface's pixel format.

#include <cstdint>

namespace quibbo {

struct PixelFormat {
    int bitsPerPixel = 32;
    std::uint32_t redMask = 0x00FF0000;
    std::uint32_t greenMask = 0x0000FF00;
    std::uint32_t blueMask = 0x000000FF;
};

inline constexpr PixelFormat kRgb888Format{};
inline constexpr PixelFormat kRgb565Format{16, 0xF800, 0x07E0, 0x001F};

}  // namespace quibbo
