/*
 * Stores an option's caption, font, colour and chosen state, calling Changed() on each change. It
 * paints a 15-pixel round box centred vertically at the left of its bounds, adds a dot inside when
 * chosen, and draws the caption to the right of the box.
 */
#include "widgets/option_button.h"

#include "platform/platform.h"
#include "widgets/paint.h"
#include "widgets/text_block.h"

namespace quibbo {

namespace {
// Side of the round box in pixels; the caption starts 6 pixels past it.
constexpr int kBoxSize = 15;
}

void OptionButton::SetCaption(std::string caption) {
    m_caption = std::move(caption);
    Changed();
}

void OptionButton::SetFont(FontSpec font) {
    m_font = std::move(font);
    Changed();
}

void OptionButton::SetForeColor(ColorRef color) {
    m_foreColor = color;
    Changed();
}

void OptionButton::SetValue(bool value) {
    // Only a real change of value calls Changed().
    if (value != m_value) {
        m_value = value;
        Changed();
    }
}

void OptionButton::Paint(Surface& surface) const {
    const Rect& at = bounds();
    // Centres the box vertically: bounds 25 high give top = at.top + (25 - 15) / 2 = at.top + 5.
    const int top = at.top + (at.Height() - kBoxSize) / 2;
    const Rect box{at.left, top, at.left + kBoxSize, top + kBoxSize};
    FillEllipse(surface, box, RGB(255, 255, 255), RGB(64, 64, 64));
    if (m_value) {
        // The dot is inset 4 pixels on each side, so the 15-pixel box holds a 7-pixel dot.
        FillEllipse(surface, {box.left + 4, box.top + 4, box.right - 4, box.bottom - 4},
                    RGB(0, 0, 0), RGB(0, 0, 0));
    }
    // One line's height in this font, used to centre the caption vertically as the box is; a
    // disabled option draws its caption grey.
    const int lineHeight = Platform().text().Measure(m_caption, m_font).height;
    DrawTextBlock(
        surface,
        {at.left + kBoxSize + 6, at.top + (at.Height() - lineHeight) / 2, at.right, at.bottom},
        m_caption, m_font, enabled() ? m_foreColor : RGB(128, 128, 128), TextAlign::Left,
        TextWrap::No);
}

}  // namespace quibbo
