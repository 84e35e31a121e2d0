/*
 * Brushes only hold a colour; the stock brushes are pure white and pure black.
 */
#pragma once
// Solid brushes for filling regions.

#include "gfx/color_ref.h"

namespace quibbo {

struct Brush {
    ColorRef color = 0;
};

enum class StockObject { BLACK_BRUSH, WHITE_BRUSH };

inline Brush CreateSolidBrush(ColorRef color) {
    return Brush{color};
}

inline Brush GetStockObject(StockObject object) {
    // Any stock object other than WHITE_BRUSH gives black.
    return Brush{object == StockObject::WHITE_BRUSH ? RGB(255, 255, 255) : RGB(0, 0, 0)};
}

}  // namespace quibbo
