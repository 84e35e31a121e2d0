/*
 * Holds a closed outline and answers which pixels lie inside it. The constructor keeps the points
 * and their bounding rows and columns. CrossingsAt finds where each edge meets one row's line of
 * pixel centres, sorted left to right. The header's SpansOfRow turns those crossings into runs of
 * inside pixels, which ForEachSpan and Contains both walk.
 */
#include "gfx/polygon_region.h"

#include <algorithm>
#include <limits>

namespace quibbo {

PolygonRegion::PolygonRegion(std::vector<Point> points, PolyFillMode mode)
    : m_points(std::move(points)), m_mode(mode) {
    // With fewer than three points m_bounds keeps its all-zero default, so ForEachSpan visits no
    // row.
    if (m_points.size() < 3) {
        return;
    }
    m_bounds = {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (const Point& p : m_points) {
        m_bounds.left = std::min(m_bounds.left, p.x);
        m_bounds.top = std::min(m_bounds.top, p.y);
        m_bounds.right = std::max(m_bounds.right, p.x);
        m_bounds.bottom = std::max(m_bounds.bottom, p.y);
    }
}

std::vector<PolygonRegion::Crossing> PolygonRegion::CrossingsAt(int y) const {
    std::vector<Crossing> crossings;
    // Rows are sampled at their pixel centres: for edge (0,0) to (4,8) and y = 1 the centre line
    // is 1.5, and the crossing x is 0 + 1.5 * 4 / 8 = 0.75.
    const double centre = y + 0.5;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const Point& a = m_points[i];
        const Point& b = m_points[(i + 1) % m_points.size()];
        if (a.y == b.y) {
            continue;
        }
        const bool down = b.y > a.y;
        const double top = down ? a.y : b.y;
        const double bottom = down ? b.y : a.y;
        // The half-open test [top, bottom) counts a vertex shared by two edges only once.
        if (centre < top || centre >= bottom) {
            continue;
        }
        const double x = a.x + (centre - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
        crossings.push_back({x, down ? 1 : -1});
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    return crossings;
}

bool PolygonRegion::Contains(int x, int y) const {
    bool found = false;
    // Every span of the row is checked, so overlapping or repeated spans still give one answer.
    SpansOfRow(y, [&](int, int left, int right) { found = found || (x >= left && x < right); });
    return found;
}

PolygonRegion CreatePolygonRgn(std::vector<Point> points, PolyFillMode mode) {
    return PolygonRegion(std::move(points), mode);
}

}  // namespace quibbo
