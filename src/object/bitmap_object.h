#pragma once
// A copy of one frame's pixels, for objects that look at a picture's colours.

#include <memory>

#include "gfx/color_ref.h"

namespace quibbo {

class DeviceContext;
class Surface;

class BitmapObject {
public:
    BitmapObject();
    ~BitmapObject();

    // Copies the width by height block at (textureX, textureY) of the picture.
    void GenerateBitmap(const DeviceContext& picture, int width, int height, int textureX,
                        int textureY);
    // The same from a picture that lives on a surface.
    void GenerateBitmap(const Surface& picture, int width, int height, int textureX, int textureY);

    int width() const { return m_width; }
    int height() const { return m_height; }
    DeviceContext* GetHandle() const { return m_dc.get(); }
    ColorRef GetPixelRGB(int x, int y) const;
    int GetRed() const { return 0; }
    int GetGreen() const { return 0; }
    int GetBlue() const { return 0; }

private:
    std::unique_ptr<DeviceContext> m_dc;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace quibbo
