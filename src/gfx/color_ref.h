#pragma once
// Colours as the drawing calls take them (red in the low byte, then green, then
// blue) and their 32-bit pixel values (bytes blue, green, red, fourth byte in
// memory, so red sits in bits 16 to 23).

#include <cstdint>

namespace quibbo {

using ColorRef = std::uint32_t;
using PixelValue = std::uint32_t;

// GetPixel's answer for a point outside the picture.
inline constexpr ColorRef CLR_INVALID = 0xFFFFFFFF;
// The colour bits of a 32-bit pixel; the fourth byte carries no colour.
inline constexpr PixelValue kPixelColorBits = 0x00FFFFFF;

constexpr ColorRef RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return ColorRef{red} | (ColorRef{green} << 8) | (ColorRef{blue} << 16);
}
constexpr std::uint8_t GetRValue(ColorRef color) { return color & 0xFF; }
constexpr std::uint8_t GetGValue(ColorRef color) { return (color >> 8) & 0xFF; }
constexpr std::uint8_t GetBValue(ColorRef color) { return (color >> 16) & 0xFF; }

// The transparent colour of every picture.
inline constexpr ColorRef kTransparentColor = RGB(200, 200, 200);

// The fourth byte of the pixel is 0.
constexpr PixelValue ColorToPixel(ColorRef color) {
    return (PixelValue{GetRValue(color)} << 16) | (PixelValue{GetGValue(color)} << 8) |
           GetBValue(color);
}
constexpr ColorRef PixelToColor(PixelValue pixel) {
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

}  // namespace quibbo
