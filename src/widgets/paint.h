#pragma once
// The few shapes dialogs are drawn with, on our own surfaces, cut to them.

#include "gfx/color_ref.h"
#include "gfx/rect.h"

namespace quibbo {

class Surface;

void FillRect(Surface& surface, const Rect& rect, ColorRef color);
// Both ends included.
void DrawLine(Surface& surface, Point from, Point to, ColorRef color);
// The rectangle's edge, one pixel wide, inside it.
void DrawRectEdge(Surface& surface, const Rect& rect, ColorRef color);
// A rectangle with quarter-circle corners of the radius, filled, with a one-pixel edge.
void FillRoundRect(Surface& surface, const Rect& rect, int radius, ColorRef fill, ColorRef edge);
// The ellipse that fits the rectangle, filled, with a one-pixel edge.
void FillEllipse(Surface& surface, const Rect& rect, ColorRef fill, ColorRef edge);
// A raised (or sunken) box of the desktop's buttons: face, light and dark edges.
void DrawBevelBox(Surface& surface, const Rect& rect, ColorRef face, bool raised);

}  // namespace quibbo
