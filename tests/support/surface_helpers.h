#pragma once
// Pictures for drawing tests: every pixel distinct, or painted from a map of characters.

#include <memory>
#include <string>
#include <vector>

#include "gfx/surface.h"

namespace quibbo::testing {

// A colour no other pixel of the pattern has, for "left untouched" checks.
inline constexpr PixelValue kUntouched = 0x00123456;

// Pixel (x, y) of pattern `seed`: distinct for every pixel of a surface up to 4096 wide.
inline PixelValue PatternPixel(int x, int y, int seed = 1) {
    return ((static_cast<PixelValue>(y) * 4096 + static_cast<PixelValue>(x)) * 7 + seed * 13) &
           0x00FFFFFF;
}

inline std::shared_ptr<Surface> PatternSurface(int width, int height, int seed = 1) {
    auto surface = std::make_shared<Surface>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            surface->MutableRow(y)[x] = PatternPixel(x, y, seed);
        }
    }
    return surface;
}

inline std::shared_ptr<Surface> FilledSurface(int width, int height, PixelValue value) {
    auto surface = std::make_shared<Surface>(width, height);
    surface->BltColorFill(surface->Bounds(), value);
    return surface;
}

// One row of text per pixel row; each character picks the colour at its index in `palette`
// of the characters in `keys`.
inline std::shared_ptr<Surface> PaintedSurface(const std::vector<std::string>& rows,
                                               const std::string& keys,
                                               const std::vector<PixelValue>& palette) {
    auto surface = std::make_shared<Surface>(static_cast<int>(rows.at(0).size()),
                                             static_cast<int>(rows.size()));
    for (int y = 0; y < surface->height(); ++y) {
        for (int x = 0; x < surface->width(); ++x) {
            surface->MutableRow(y)[x] = palette.at(keys.find(rows[y][x]));
        }
    }
    return surface;
}

}  // namespace quibbo::testing
