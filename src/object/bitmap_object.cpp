/*
 * Copies one block of a picture, taken from a device context or from a surface, into a private
 * device context, and reads pixels back from it.
 */
#include "object/bitmap_object.h"

#include "gfx/bit_blt.h"
#include "gfx/bitmap.h"
#include "gfx/device_context.h"
#include "gfx/surface.h"

namespace quibbo {

BitmapObject::BitmapObject() = default;
BitmapObject::~BitmapObject() = default;

void BitmapObject::GenerateBitmap(const DeviceContext& picture, int width, int height,
                                  int textureX, int textureY) {
    m_dc = CreateCompatibleDC(&picture);
    m_dc->SelectObject(CreateCompatibleBitmap(picture, width, height));
    BitBlt(*m_dc, 0, 0, width, height, picture, textureX, textureY, RasterOp::SRCCOPY);
    m_width = width;
    m_height = height;
}

void BitmapObject::GenerateBitmap(const Surface& picture, int width, int height, int textureX,
                                  int textureY) {
    auto copy = std::make_shared<Surface>(width, height);
    // A same-size copy is cut to the picture's bounds, so any part outside it keeps the new
    // surface's 0.
    copy->BltFast(0, 0, picture, {textureX, textureY, textureX + width, textureY + height},
                  DDBLT_WAIT);
    m_dc = std::make_unique<DeviceContext>(std::make_shared<Bitmap>(copy, BitmapFormat::Color));
    m_width = width;
    m_height = height;
}

ColorRef BitmapObject::GetPixelRGB(int x, int y) const {
    // Before either GenerateBitmap there is no context, and CLR_INVALID comes back.
    return m_dc ? m_dc->GetPixel(x, y) : CLR_INVALID;
}

}  // namespace quibbo
