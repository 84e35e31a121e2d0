#pragma once
// A drawing target in the style of the desktop's device contexts: a memory
// device context with a bitmap selected into it, or one over a surface. The
// window mode composes its frame with these, and the photo wizard does its
// pixel work with them.

#include <memory>

#include "gfx/bitmap.h"
#include "gfx/brush.h"
#include "gfx/color_ref.h"
#include "gfx/polygon_region.h"

namespace quibbo {

class DeviceContext {
public:
    // A memory device context with nothing selected: it draws nothing until a bitmap is.
    DeviceContext() = default;
    explicit DeviceContext(std::shared_ptr<Bitmap> bitmap) : m_bitmap(std::move(bitmap)) {}

    // Gives back the bitmap selected before.
    std::shared_ptr<Bitmap> SelectObject(std::shared_ptr<Bitmap> bitmap);
    Bitmap* SelectedBitmap() const { return m_bitmap.get(); }

    // Copies from a colour picture to a monochrome one turn this colour white,
    // every other black; copies from monochrome to this context's colour
    // picture turn white into this colour.
    ColorRef SetBkColor(ColorRef color);
    ColorRef GetBkColor() const { return m_bkColor; }
    // Copies from monochrome to this context's colour picture turn black into this colour.
    ColorRef SetTextColor(ColorRef color);
    ColorRef GetTextColor() const { return m_textColor; }

    // CLR_INVALID outside the picture.
    ColorRef GetPixel(int x, int y) const;
    // The colour the pixel took (black or white on a monochrome picture), or CLR_INVALID.
    ColorRef SetPixel(int x, int y, ColorRef color);
    // False when nothing is selected.
    bool FillRgn(const PolygonRegion& region, const Brush& brush);

    // The pixel value `color` takes in this context's picture.
    PixelValue PixelFor(ColorRef color) const;

private:
    std::shared_ptr<Bitmap> m_bitmap;
    ColorRef m_bkColor = RGB(255, 255, 255);
    ColorRef m_textColor = RGB(0, 0, 0);
};

// A memory device context (like `dc`, which may be null).
std::unique_ptr<DeviceContext> CreateCompatibleDC(const DeviceContext* dc);
// A bitmap in the format of the one selected into `dc`: monochrome for a
// monochrome one, colour otherwise (also when nothing is selected).
std::shared_ptr<Bitmap> CreateCompatibleBitmap(const DeviceContext& dc, int width, int height);
// A monochrome mask bitmap, all black.
std::shared_ptr<Bitmap> CreateBitmap(int width, int height);
// A device context that draws into the surface; null while the surface is lost.
std::unique_ptr<DeviceContext> GetSurfaceDC(const std::shared_ptr<Surface>& surface);

}  // namespace quibbo
