/*
 * Stores a frame's caption, font and colours, calling Changed() after each setter. It paints the
 * frame as a panel with corners of radius 8, and draws the caption on one unwrapped line inset
 * from the panel's edge.
 */
#include "widgets/frame_box.h"

#include "widgets/paint.h"
#include "widgets/text_block.h"

namespace quibbo {

void FrameBox::SetCaption(std::string caption) {
    m_caption = std::move(caption);
    Changed();
}

void FrameBox::SetFont(FontSpec font) {
    m_font = std::move(font);
    Changed();
}

void FrameBox::SetColors(ColorRef fill, ColorRef edge, ColorRef text) {
    m_fill = fill;
    m_edge = edge;
    m_text = text;
    Changed();
}

void FrameBox::Paint(Surface& surface) const {
    const Rect& at = bounds();
    FillRoundRect(surface, at, 8, m_fill, m_edge);
    // The caption box is inset 10 left, 5 top, 6 right and 2 bottom, so a 100 by 30 frame at (0,
    // 0) clips its caption to (10, 5)-(94, 28).
    DrawTextBlock(surface, {at.left + 10, at.top + 5, at.right - 6, at.bottom - 2}, m_caption,
                  m_font, m_text, TextAlign::Left, TextWrap::No);
}

}  // namespace quibbo
