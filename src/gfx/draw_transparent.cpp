#include "gfx/draw_transparent.h"

#include "gfx/bit_blt.h"

namespace quibbo {

// The mask method: a monochrome mask of the transparent pixels whitens the
// opaque area of the destination and the transparent area of a copy of the
// source, and AND-ing the two leaves each pixel from the right side.
void DrawTransparent(DeviceContext& dest, DeviceContext& source, int x, int y, int width,
                     int height, ColorRef transparent) {
    if (width <= 0 || height <= 0) {
        return;
    }
    auto maskDC = CreateCompatibleDC(&dest);
    maskDC->SelectObject(CreateBitmap(width, height));
    auto workDC = CreateCompatibleDC(&dest);
    workDC->SelectObject(CreateCompatibleBitmap(dest, width, height));

    // Transparent pixels become white in the mask, all others black.
    const ColorRef oldBackground = source.SetBkColor(transparent);
    BitBlt(*maskDC, 0, 0, width, height, source, 0, 0, RasterOp::SRCCOPY);
    source.SetBkColor(oldBackground);

    // The opaque area of the destination turns white.
    BitBlt(*workDC, 0, 0, width, height, *maskDC, 0, 0, RasterOp::SRCCOPY);
    BitBlt(dest, x, y, width, height, *workDC, 0, 0, RasterOp::MERGEPAINT);

    // The transparent area of the work copy of the source turns white.
    BitBlt(*maskDC, 0, 0, width, height, *maskDC, 0, 0, RasterOp::NOTSRCCOPY);
    BitBlt(*workDC, 0, 0, width, height, source, 0, 0, RasterOp::SRCCOPY);
    BitBlt(*workDC, 0, 0, width, height, *maskDC, 0, 0, RasterOp::MERGEPAINT);

    BitBlt(dest, x, y, width, height, *workDC, 0, 0, RasterOp::SRCAND);
    // The two contexts and their bitmaps go with maskDC and workDC.
}

}  // namespace quibbo
