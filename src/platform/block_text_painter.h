#pragma once
// The headless text painter: every letter is a box half the font's height wide,
// so text takes room and shows where it lies, the same on every machine.

#include "platform/text_painter.h"

namespace quibbo {

class BlockTextPainter final : public TextPainter {
public:
    TextExtent Measure(std::string_view line, const FontSpec& font) override;
    void DrawLine(Surface& surface, int x, int y, std::string_view line, const FontSpec& font,
                  ColorRef color) override;
};

}  // namespace quibbo
