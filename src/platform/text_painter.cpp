#include "platform/text_painter.h"

#include <cmath>

namespace quibbo {

// Rounds to nearest: 8 points gives 10.67, so 11 pixels.
int PointsToPixels(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

}  // namespace quibbo
