/*
 * Keeps a label's caption, font, colours, alignment and wrapping, and calls Changed() after an
 * update. It paints an optional background fill, then a text block laid out in the label's bounds.
 */
#include "widgets/label.h"

#include "widgets/paint.h"

namespace quibbo {

void Label::SetCaption(std::string caption) {
    // An equal caption leaves the control unmarked; SetFont and the colour, alignment and wrap
    // setters call Changed() even when nothing differs.
    if (caption != m_caption) {
        m_caption = std::move(caption);
        Changed();
    }
}

void Label::SetFont(FontSpec font) {
    m_font = std::move(font);
    Changed();
}

void Label::SetForeColor(ColorRef color) {
    m_foreColor = color;
    Changed();
}

void Label::SetBackColor(std::optional<ColorRef> color) {
    m_backColor = color;
    Changed();
}

void Label::SetAlignment(TextAlign align) {
    m_align = align;
    Changed();
}

void Label::SetWordWrap(bool wrap) {
    m_wordWrap = wrap;
    Changed();
}

void Label::SetUnderline(bool underline) {
    // Only this flag of the font is compared, so setting the same value again does not call
    // Changed().
    if (underline != m_font.underline) {
        m_font.underline = underline;
        Changed();
    }
}

void Label::SetItalic(bool italic) {
    if (italic != m_font.italic) {
        m_font.italic = italic;
        Changed();
    }
}

void Label::Paint(Surface& surface) const {
    // With no back colour nothing is filled, and the surface's existing pixels stay behind the
    // text.
    if (m_backColor) {
        FillRect(surface, bounds(), *m_backColor);
    }
    // The word-wrap flag picks the TextWrap mode passed to the text block.
    DrawTextBlock(surface, bounds(), m_caption, m_font, m_foreColor, m_align,
                  m_wordWrap ? TextWrap::AtWords : TextWrap::No);
}

}  // namespace quibbo
