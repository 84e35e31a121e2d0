#pragma once
// A transparent copy between device contexts, for pictures that live outside surfaces.

#include "gfx/device_context.h"

namespace quibbo {

// Copies the top-left width by height block of `source` to (x, y) of `dest`,
// leaving the destination as it is under source pixels of `transparent`.
void DrawTransparent(DeviceContext& dest, DeviceContext& source, int x, int y, int width,
                     int height, ColorRef transparent);

}  // namespace quibbo
