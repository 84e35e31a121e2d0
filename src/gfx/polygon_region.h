#pragma once
// A polygon region: the pixels whose centres lie inside the closed outline
// (the last point joins the first), by the winding or the even-odd rule. As
// with the desktop's regions, a rectangle's right and bottom edges are outside.

#include <cmath>
#include <vector>

#include "gfx/rect.h"

namespace quibbo {

enum class PolyFillMode { ALTERNATE, WINDING };

class PolygonRegion {
public:
    PolygonRegion(std::vector<Point> points, PolyFillMode mode);

    // Calls `span(y, left, right)` for each row's inside pixels, right exclusive.
    template <typename SpanFn>
    void ForEachSpan(SpanFn&& span) const;

    bool Contains(int x, int y) const;
    // The rows and columns the points span; empty for fewer than three points.
    const Rect& Bounds() const { return m_bounds; }

private:
    struct Crossing {
        double x;
        int direction;  // +1 for an edge going down, -1 going up
    };
    std::vector<Crossing> CrossingsAt(int y) const;
    template <typename SpanFn>
    void SpansOfRow(int y, SpanFn&& span) const;

    std::vector<Point> m_points;
    PolyFillMode m_mode;
    Rect m_bounds;
};

PolygonRegion CreatePolygonRgn(std::vector<Point> points, PolyFillMode mode);

template <typename SpanFn>
void PolygonRegion::SpansOfRow(int y, SpanFn&& span) const {
    const std::vector<Crossing> crossings = CrossingsAt(y);
    int winding = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].direction;
        const bool inside = m_mode == PolyFillMode::WINDING ? winding != 0 : (i % 2) == 0;
        if (!inside) {
            continue;
        }
        // Pixel x is inside when its centre x + 0.5 lies in [from, to).
        const int left = static_cast<int>(std::ceil(crossings[i].x - 0.5));
        const int right = static_cast<int>(std::ceil(crossings[i + 1].x - 0.5));
        if (left < right) {
            span(y, left, right);
        }
    }
}

template <typename SpanFn>
void PolygonRegion::ForEachSpan(SpanFn&& span) const {
    for (int y = m_bounds.top; y < m_bounds.bottom; ++y) {
        SpansOfRow(y, span);
    }
}

}  // namespace quibbo
