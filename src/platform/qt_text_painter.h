#pragma once
// Text through Qt's fonts ("Arial" is served by a metric-compatible font).
// Needs the Qt application to exist.

#include "platform/text_painter.h"

namespace quibbo {

class QtTextPainter final : public TextPainter {
public:
    TextExtent Measure(std::string_view line, const FontSpec& font) override;
    void DrawLine(Surface& surface, int x, int y, std::string_view line, const FontSpec& font,
                  ColorRef color) override;
};

}  // namespace quibbo
