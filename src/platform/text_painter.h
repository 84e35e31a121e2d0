#pragma once
// Lines of text on our own surfaces: dialog labels, frame and option captions.
// The desktop's painter draws real fonts through Qt; the headless one stands in
// with a box per letter at a fixed advance, so that layouts work without fonts.

#include <string>
#include <string_view>

#include "gfx/color_ref.h"

namespace quibbo {

class Surface;

struct FontSpec {
    std::string family = "Arial";
    double points = 8.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct TextExtent {
    int width = 0;
    int height = 0;  // from one line's top to the next
};

// Font sizes are given in points and drawn at 96 pixels an inch.
int PointsToPixels(double points);

class TextPainter {
public:
    virtual ~TextPainter() = default;

    // Text is 8-bit Western, one line.
    virtual TextExtent Measure(std::string_view line, const FontSpec& font) = 0;
    // The line with its top-left corner at (x, y), cut to the surface.
    virtual void DrawLine(Surface& surface, int x, int y, std::string_view line,
                          const FontSpec& font, ColorRef color) = 0;
};

}  // namespace quibbo
