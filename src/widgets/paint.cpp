/*
 * Draws filled rectangles, lines, rectangle edges, rounded rectangles, ellipses and bevelled boxes
 * onto a Surface, and cuts every shape to the surface's bounds. Rounded rectangles and ellipses
 * share FillRounded. FillRounded tests each visible pixel against a shape with corner radii rx and
 * ry, paints the shape's edge pixels in the edge colour and paints the rest in the fill colour. An
 * ellipse is the rounded rectangle whose radii are half its width and half its height.
 */
#include "widgets/paint.h"

#include <cstdlib>

#include "gfx/surface.h"

namespace quibbo {
namespace {

// Writes a pixel only when it lies on the surface; DrawLine relies on this to cut lines to the
// surface.
void Plot(Surface& surface, int x, int y, PixelValue value) {
    if (x >= 0 && y >= 0 && x < surface.width() && y < surface.height()) {
        surface.MutableRow(y)[x] = value;
    }
}

// Whether the pixel (x, y) of a w by h box lies in its shape with rounded corners,
// and whether it lies on the shape's edge.
struct Coverage {
    bool inside;
    bool edge;
};

// x and y are relative to the box's top-left corner.
Coverage RoundRectCoverage(int x, int y, int w, int h, int rx, int ry) {
    const auto within = [&](int px, int py) {
        if (px < 0 || py < 0 || px >= w || py >= h) {
            return false;
        }
        // Clamps the pixel into the inner rectangle that holds the corner centres; if the clamped
        // point equals the pixel in x or y, the pixel lies in a straight part of the shape.
        const int cx = px < rx ? rx : (px >= w - rx ? w - rx - 1 : px);
        const int cy = py < ry ? ry : (py >= h - ry ? h - ry - 1 : py);
        if (cx == px || cy == py || rx == 0 || ry == 0) {
            return true;
        }
        // Normalised distance from the corner's centre. For w = h = 15 and rx = ry = 7, pixel (0,
        // 0) gives dx = dy = -1 and a sum of 2, so it is outside. Pixel (0, 7) has cy == py, so it
        // is inside.
        const double dx = (px - cx) / static_cast<double>(rx);
        const double dy = (py - cy) / static_cast<double>(ry);
        return dx * dx + dy * dy <= 1.0;
    };
    if (!within(x, y)) {
        return {false, false};
    }
    // A pixel is on the edge when any of its four neighbours falls outside the shape, which gives
    // a one-pixel border that follows the curve.
    const bool edge =
        !within(x - 1, y) || !within(x + 1, y) || !within(x, y - 1) || !within(x, y + 1);
    return {true, edge};
}

void FillRounded(Surface& surface, const Rect& rect, int rx, int ry, ColorRef fill, ColorRef edge) {
    const PixelValue fillPixel = ColorToPixel(fill);
    const PixelValue edgePixel = ColorToPixel(edge);
    // Only the part on the surface is scanned, but coverage is measured against the whole
    // rectangle, so a clipped shape keeps its curve.
    const Rect visible = rect.Intersect(surface.Bounds());
    for (int y = visible.top; y < visible.bottom; ++y) {
        PixelValue* row = surface.MutableRow(y);
        for (int x = visible.left; x < visible.right; ++x) {
            const Coverage at =
                RoundRectCoverage(x - rect.left, y - rect.top, rect.Width(), rect.Height(), rx, ry);
            if (at.inside) {
                row[x] = at.edge ? edgePixel : fillPixel;
            }
        }
    }
}

}  // namespace

void FillRect(Surface& surface, const Rect& rect, ColorRef color) {
    surface.BltColorFill(rect.Intersect(surface.Bounds()), ColorToPixel(color));
}

void DrawLine(Surface& surface, Point from, Point to, ColorRef color) {
    const PixelValue value = ColorToPixel(color);
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    // Bresenham's error term for both axes; on a diagonal step x and y both move in the same pass.
    int error = dx + dy;
    for (Point at = from;;) {
        Plot(surface, at.x, at.y, value);
        // The test comes after plotting, so the end point is drawn as well, and from == to plots a
        // single pixel.
        if (at == to) {
            break;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.y += stepY;
        }
    }
}

void DrawRectEdge(Surface& surface, const Rect& rect, ColorRef color) {
    if (rect.IsEmpty()) {
        return;
    }
    FillRect(surface, {rect.left, rect.top, rect.right, rect.top + 1}, color);
    FillRect(surface, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    FillRect(surface, {rect.left, rect.top, rect.left + 1, rect.bottom}, color);
    FillRect(surface, {rect.right - 1, rect.top, rect.right, rect.bottom}, color);
}

void FillRoundRect(Surface& surface, const Rect& rect, int radius, ColorRef fill, ColorRef edge) {
    // Each radius is capped at half of its side, so a 30 by 10 rectangle with radius 8 gets rx 8
    // and ry 5.
    const int rx = std::min(radius, rect.Width() / 2);
    const int ry = std::min(radius, rect.Height() / 2);
    FillRounded(surface, rect, rx, ry, fill, edge);
}

void FillEllipse(Surface& surface, const Rect& rect, ColorRef fill, ColorRef edge) {
    FillRounded(surface, rect, rect.Width() / 2, rect.Height() / 2, fill, edge);
}

void DrawBevelBox(Surface& surface, const Rect& rect, ColorRef face, bool raised) {
    const ColorRef light = RGB(255, 255, 255);
    const ColorRef dark = RGB(64, 64, 64);
    FillRect(surface, rect, face);
    // Raised boxes are light at the top and left and dark at the bottom and right; sunken boxes
    // swap the two. The bottom and right strips are drawn last, so the top-right and bottom-left
    // corner pixels take the bottom-right colour.
    const ColorRef topLeft = raised ? light : dark;
    const ColorRef bottomRight = raised ? dark : light;
    FillRect(surface, {rect.left, rect.top, rect.right, rect.top + 1}, topLeft);
    FillRect(surface, {rect.left, rect.top, rect.left + 1, rect.bottom}, topLeft);
    FillRect(surface, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
    FillRect(surface, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
}

}  // namespace quibbo
