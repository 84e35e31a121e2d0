#pragma once
// A picture that device contexts draw on: colour (32-bit pixels, shared with a
// surface when the device context belongs to one) or monochrome (each pixel
// black or white, the masks of transparent copies).

#include <memory>

#include "gfx/surface.h"

namespace quibbo {

enum class BitmapFormat { Color, Monochrome };

// Monochrome pixels are stored as these two values.
inline constexpr PixelValue kMonoBlack = 0x00000000;
inline constexpr PixelValue kMonoWhite = 0x00FFFFFF;

class Bitmap {
public:
    Bitmap(std::shared_ptr<Surface> pixels, BitmapFormat format)
        : m_pixels(std::move(pixels)), m_format(format) {}

    static std::shared_ptr<Bitmap> MakeColor(int width, int height) {
        return std::make_shared<Bitmap>(std::make_shared<Surface>(width, height),
                                        BitmapFormat::Color);
    }
    // Starts black.
    static std::shared_ptr<Bitmap> MakeMonochrome(int width, int height) {
        return std::make_shared<Bitmap>(std::make_shared<Surface>(width, height),
                                        BitmapFormat::Monochrome);
    }

    int width() const { return m_pixels->width(); }
    int height() const { return m_pixels->height(); }
    BitmapFormat format() const { return m_format; }
    bool IsMonochrome() const { return m_format == BitmapFormat::Monochrome; }
    Surface& surface() { return *m_pixels; }
    const Surface& surface() const { return *m_pixels; }
    const std::shared_ptr<Surface>& sharedSurface() const { return m_pixels; }

private:
    std::shared_ptr<Surface> m_pixels;
    BitmapFormat m_format;
};

}  // namespace quibbo
