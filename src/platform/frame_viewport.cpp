/*
 * Places the fixed-size frame inside a window with its aspect kept, centring it between bars. Maps
 * window positions back to frame pixels within that placement.
 */
#include "platform/frame_viewport.h"

#include <algorithm>
#include <cmath>

#include "gfx/frame_size.h"

namespace quibbo {

Rect FitFrame(int windowWidth, int windowHeight) {
    // A zero or negative size counts as 1, so the result is never empty.
    windowWidth = std::max(windowWidth, 1);
    windowHeight = std::max(windowHeight, 1);
    // Compares aspects by cross-multiplying in 64 bits, with no division. For a 1000 by 600
    // window: wide = 600000 and tall = 480000, so the width becomes 800 and left becomes 100.
    const long long wide = static_cast<long long>(windowWidth) * kFrameHeight;
    const long long tall = static_cast<long long>(windowHeight) * kFrameWidth;
    int width = windowWidth;
    int height = windowHeight;
    if (wide > tall) {
        width = static_cast<int>(tall / kFrameHeight);
    } else {
        height = static_cast<int>(wide / kFrameWidth);
    }
    const int left = (windowWidth - width) / 2;
    const int top = (windowHeight - height) / 2;
    return {left, top, left + std::max(width, 1), top + std::max(height, 1)};
}

Point WindowToGame(const Rect& viewport, double x, double y) {
    const auto map = [](double position, int begin, int size, int frameSize) {
        // Scales the offset from the viewport's edge by frame size over viewport size, then
        // floors; a point 50 px into a 400 px wide viewport maps to column 100.
        const double game = std::floor((position - begin) * frameSize / size);
        return static_cast<int>(std::clamp(game, 0.0, frameSize - 1.0));
    };
    return {map(x, viewport.left, viewport.Width(), kFrameWidth),
            map(y, viewport.top, viewport.Height(), kFrameHeight)};
}

}  // namespace quibbo
