/*
 * Plain pixel positions and half-open rectangles, with the size, emptiness, containment and
 * intersection tests the drawing code clips with.
 */
#pragma once
// Pixel positions, and rectangles of pixels: left and top inclusive, right and
// bottom exclusive.

#include <algorithm>

namespace quibbo {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(const Rect& inner) const {
        return inner.left >= left && inner.top >= top && inner.right <= right &&
               inner.bottom <= bottom;
    }
    Rect Intersect(const Rect& other) const {
        // Disjoint rectangles give an inverted result that IsEmpty reports: {0,0,5,5} with
        // {10,10,20,20} gives {10,10,5,5}.
        return {std::max(left, other.left), std::max(top, other.top),
                std::min(right, other.right), std::min(bottom, other.bottom)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace quibbo
