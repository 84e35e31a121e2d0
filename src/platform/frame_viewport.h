#pragma once
// Where the 800 by 600 frame lies in a window of any size, and which game
// pixel a window position falls on.

#include "gfx/rect.h"

namespace quibbo {

// As large as fits with its aspect kept, centred; the rest is left as bars.
Rect FitFrame(int windowWidth, int windowHeight);

// The game pixel under a window position: cut toward minus infinity, and held
// inside the frame (a position on a bar goes to the nearest edge pixel).
Point WindowToGame(const Rect& viewport, double x, double y);

}  // namespace quibbo
