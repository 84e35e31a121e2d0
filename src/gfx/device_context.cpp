/*
 * Device context calls act on the colour bits of the selected bitmap's pixels and keep the fourth
 * byte. Colours are reduced to black or white when that bitmap is monochrome. With no bitmap
 * selected, the pixel calls answer CLR_INVALID and FillRgn answers false. The creation helpers
 * make fresh memory contexts and bitmaps, and GetSurfaceDC wraps a surface as a colour bitmap that
 * shares its pixels.
 */
#include "gfx/device_context.h"

#include <algorithm>
#include <utility>

namespace quibbo {
namespace {

// The nearer of black and white.
bool IsNearerWhite(ColorRef color) {
    // 382 is half of 765, the channel sum of white. Example: RGB(128,128,128) sums to 384 and
    // turns white, while RGB(127,127,127) sums to 381 and turns black.
    return GetRValue(color) + GetGValue(color) + GetBValue(color) > 382;
}

}  // namespace

std::shared_ptr<Bitmap> DeviceContext::SelectObject(std::shared_ptr<Bitmap> bitmap) {
    // After the swap the parameter holds the previous bitmap, which is returned, and the context
    // shares ownership of the new one.
    std::swap(m_bitmap, bitmap);
    return bitmap;
}

ColorRef DeviceContext::SetBkColor(ColorRef color) {
    return std::exchange(m_bkColor, color);
}

ColorRef DeviceContext::SetTextColor(ColorRef color) {
    return std::exchange(m_textColor, color);
}

PixelValue DeviceContext::PixelFor(ColorRef color) const {
    if (m_bitmap && m_bitmap->IsMonochrome()) {
        return IsNearerWhite(color) ? kMonoWhite : kMonoBlack;
    }
    return ColorToPixel(color);
}

ColorRef DeviceContext::GetPixel(int x, int y) const {
    if (!m_bitmap || x < 0 || y < 0 || x >= m_bitmap->width() || y >= m_bitmap->height()) {
        return CLR_INVALID;
    }
    return PixelToColor(m_bitmap->surface().Pixel(x, y));
}

ColorRef DeviceContext::SetPixel(int x, int y, ColorRef color) {
    if (!m_bitmap || x < 0 || y < 0 || x >= m_bitmap->width() || y >= m_bitmap->height()) {
        return CLR_INVALID;
    }
    PixelValue& pixel = m_bitmap->surface().MutableRow(y)[x];
    pixel = (pixel & ~kPixelColorBits) | PixelFor(color);
    // The stored pixel is read back, so on a monochrome picture the answer is black or white
    // rather than the colour asked for.
    return PixelToColor(pixel);
}

bool DeviceContext::FillRgn(const PolygonRegion& region, const Brush& brush) {
    if (!m_bitmap) {
        return false;
    }
    Surface& surface = m_bitmap->surface();
    const PixelValue value = PixelFor(brush.color);
    region.ForEachSpan([&](int y, int left, int right) {
        // Spans are clipped here: rows outside the picture are dropped, and columns are cut to 0
        // up to width, right exclusive.
        if (y < 0 || y >= surface.height()) {
            return;
        }
        left = std::max(left, 0);
        right = std::min(right, surface.width());
        PixelValue* row = surface.MutableRow(y);
        for (int x = left; x < right; ++x) {
            row[x] = (row[x] & ~kPixelColorBits) | value;
        }
    });
    return true;
}

// The argument is not used; the new context has nothing selected and the default colours.
std::unique_ptr<DeviceContext> CreateCompatibleDC(const DeviceContext*) {
    return std::make_unique<DeviceContext>();
}

std::shared_ptr<Bitmap> CreateCompatibleBitmap(const DeviceContext& dc, int width, int height) {
    const Bitmap* selected = dc.SelectedBitmap();
    if (selected && selected->IsMonochrome()) {
        return Bitmap::MakeMonochrome(width, height);
    }
    return Bitmap::MakeColor(width, height);
}

std::shared_ptr<Bitmap> CreateBitmap(int width, int height) {
    return Bitmap::MakeMonochrome(width, height);
}

std::unique_ptr<DeviceContext> GetSurfaceDC(const std::shared_ptr<Surface>& surface) {
    // A lost surface gives null, so callers must check before drawing.
    if (!surface || surface->IsLost()) {
        return nullptr;
    }
    return std::make_unique<DeviceContext>(
        std::make_shared<Bitmap>(surface, BitmapFormat::Color));
}

}  // namespace quibbo
