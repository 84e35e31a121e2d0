/*
 * Draws text as one filled box per non-space character, sized from the font's pixel size, so
 * layout can be measured and seen without real glyphs.
 */
#include "platform/block_text_painter.h"

#include "gfx/surface.h"

namespace quibbo {
namespace {

// Half the pixel size and at least 1: 12 px gives 6, 1 px gives 1.
int Advance(const FontSpec& font) {
    return std::max(1, PointsToPixels(font.points) / 2);
}

// 12 px gives 15 + 1 = 16.
int LineHeight(const FontSpec& font) {
    return PointsToPixels(font.points) * 5 / 4 + 1;
}

}  // namespace

TextExtent BlockTextPainter::Measure(std::string_view line, const FontSpec& font) {
    return {static_cast<int>(line.size()) * Advance(font), LineHeight(font)};
}

void BlockTextPainter::DrawLine(Surface& surface, int x, int y, std::string_view line,
                                const FontSpec& font, ColorRef color) {
    const int advance = Advance(font);
    const int size = PointsToPixels(font.points);
    const PixelValue ink = ColorToPixel(color);
    // Each box spans a quarter of the size below y down to y + size, 1 px in from each side: size
    // 12 at y 0 fills rows 3 to 12.
    const int top = y + size / 4;
    const int bottom = y + size;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ' ') {
            const int left = x + static_cast<int>(i) * advance;
            surface.BltColorFill({left + 1, top, left + advance - 1, bottom}, ink);
        }
    }
    if (font.underline) {
        // A one-pixel rule just below the boxes, across the measured width.
        surface.BltColorFill({x, bottom + 1, x + Measure(line, font).width, bottom + 2}, ink);
    }
}

}  // namespace quibbo
