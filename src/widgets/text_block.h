#pragma once
// Text of several lines in a box: lines broken at "\n", and between words where
// the box is too narrow when asked to wrap, each line aligned in the box.

#include <string>
#include <string_view>
#include <vector>

#include "gfx/color_ref.h"
#include "gfx/rect.h"
#include "platform/text_painter.h"

namespace quibbo {

class Surface;

enum class TextAlign { Left, Center, Right };
enum class TextWrap { No, AtWords };

// The lines the text takes in a box `width` pixels wide. A word wider than
// the box keeps a line of its own.
std::vector<std::string> LayOutText(std::string_view text, const FontSpec& font, int width,
                                    TextWrap wrap);

// Draws the lines from the box's top; what falls outside the box is cut off.
void DrawTextBlock(Surface& surface, const Rect& box, std::string_view text, const FontSpec& font,
                   ColorRef color, TextAlign align, TextWrap wrap);

}  // namespace quibbo
