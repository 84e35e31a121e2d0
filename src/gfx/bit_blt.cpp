/*
 * Implements BitBlt by cutting the requested block to the source picture, shifting it to the
 * destination and cutting it again, so the loop visits only pixels that exist on both sides. When
 * source and destination share one surface, the copy reads from a snapshot taken before any write.
 * Each source pixel passes through SourceConversion when the two formats differ. Combine then
 * applies the raster operation against the old destination pixel, and only the colour bits of the
 * result are stored.
 */
#include "gfx/bit_blt.h"

#include <optional>

namespace quibbo {
namespace {

// For NOT operations the result's fourth byte is set as well, but BitBlt masks it off before
// storing. An operation outside the listed cases leaves the destination pixel unchanged.
PixelValue Combine(RasterOp op, PixelValue dest, PixelValue source) {
    switch (op) {
        case RasterOp::SRCCOPY:
            return source;
        case RasterOp::SRCAND:
            return source & dest;
        case RasterOp::SRCPAINT:
            return source | dest;
        case RasterOp::MERGEPAINT:
            return ~source | dest;
        case RasterOp::NOTSRCCOPY:
            return ~source;
    }
    return dest;
}

// Turns source pixels into the destination's format.
class SourceConversion {
public:
    // Both contexts must have a bitmap selected, since their formats pick the kind. Mono to colour
    // uses the destination's colours: white source pixels become its background colour and black
    // ones its text colour. Colour to mono keys on the source's background colour. Matching
    // formats keep Kind::Same and pass pixels through.
    SourceConversion(const DeviceContext& dest, const DeviceContext& source) {
        const bool destMono = dest.SelectedBitmap()->IsMonochrome();
        const bool sourceMono = source.SelectedBitmap()->IsMonochrome();
        if (sourceMono && !destMono) {
            m_kind = Kind::MonoToColor;
            m_white = ColorToPixel(dest.GetBkColor());
            m_black = ColorToPixel(dest.GetTextColor());
        } else if (!sourceMono && destMono) {
            m_kind = Kind::ColorToMono;
            m_background = ColorToPixel(source.GetBkColor());
        }
    }

    PixelValue operator()(PixelValue pixel) const {
        switch (m_kind) {
            case Kind::MonoToColor:
                return (pixel & kPixelColorBits) != 0 ? m_white : m_black;
            case Kind::ColorToMono:
                // Example: a source background of RGB(200,200,200) gives m_background 0xC8C8C8, so
                // a pixel 0xFFC8C8C8 masks to 0xC8C8C8 and turns white, while any other colour
                // turns black.
                return (pixel & kPixelColorBits) == m_background ? kMonoWhite : kMonoBlack;
            case Kind::Same:
                break;
        }
        return pixel;
    }

private:
    enum class Kind { Same, MonoToColor, ColorToMono };
    Kind m_kind = Kind::Same;
    PixelValue m_white = 0;
    PixelValue m_black = 0;
    PixelValue m_background = 0;
};

}  // namespace

bool BitBlt(DeviceContext& dest, int x, int y, int width, int height,
            const DeviceContext& source, int sourceX, int sourceY, RasterOp op) {
    Bitmap* to = dest.SelectedBitmap();
    const Bitmap* from = source.SelectedBitmap();
    if (!to || !from) {
        return false;
    }
    // Example: width 10 from sourceX 5 of a picture 8 wide reads only columns 5 to 7. With x 0 the
    // shift is -5, so those columns land on 0 to 2 before the cut to the destination.
    const Rect readable =
        Rect{sourceX, sourceY, sourceX + width, sourceY + height}.Intersect(from->surface().Bounds());
    const int shiftX = x - sourceX;
    const int shiftY = y - sourceY;
    const Rect block = Rect{readable.left + shiftX, readable.top + shiftY, readable.right + shiftX,
                            readable.bottom + shiftY}
                           .Intersect(to->surface().Bounds());
    // An empty overlap still counts as success; only a missing bitmap returns false.
    if (block.IsEmpty()) {
        return true;
    }

    // A copy within one picture reads from a snapshot of it.
    std::optional<Surface> snapshot;
    const Surface* pixels = &from->surface();
    // Without the snapshot, an overlapping copy would read pixels this loop had already
    // overwritten.
    if (pixels == &to->surface()) {
        snapshot.emplace(pixels->width(), pixels->height());
        snapshot->BltFast(0, 0, *pixels, pixels->Bounds(), 0);
        pixels = &*snapshot;
    }

    const SourceConversion convert(dest, source);
    Surface& target = to->surface();
    for (int row = block.top; row < block.bottom; ++row) {
        const PixelValue* in = pixels->Row(row - shiftY);
        PixelValue* out = target.MutableRow(row);
        for (int column = block.left; column < block.right; ++column) {
            const PixelValue old = out[column];
            const PixelValue result = Combine(op, old, convert(in[column - shiftX]));
            // The destination's fourth byte is kept; only the colour bits take the result.
            out[column] = (old & ~kPixelColorBits) | (result & kPixelColorBits);
        }
    }
    return true;
}

}  // namespace quibbo
