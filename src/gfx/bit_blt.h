#pragma once
// Block copies between device contexts, combined with the destination by a
// raster operation. A source in the other format (colour or monochrome) is
// converted first, by the background and text colours (see DeviceContext).
// The operations act on the colour bytes; the fourth byte stays as it was.

#include "gfx/device_context.h"

namespace quibbo {

enum class RasterOp {
    SRCCOPY,     // source
    SRCAND,      // source AND destination
    SRCPAINT,    // source OR destination
    MERGEPAINT,  // NOT source OR destination
    NOTSRCCOPY,  // NOT source
};

// Copies the width by height block at (sourceX, sourceY) of `source` to (x, y)
// of `dest`. Parts outside either picture are left out. False when either
// context has nothing selected.
bool BitBlt(DeviceContext& dest, int x, int y, int width, int height,
            const DeviceContext& source, int sourceX, int sourceY, RasterOp op);

}  // namespace quibbo
