#pragma once
// A label: text in its box, in a font and colour, on its own background colour
// or on whatever lies behind it.

#include <optional>
#include <string>

#include "gfx/color_ref.h"
#include "platform/text_painter.h"
#include "widgets/control.h"
#include "widgets/text_block.h"

namespace quibbo {

class Label final : public Control {
public:
    explicit Label(std::string name, int index = -1)
        : Control(ControlKind::Label, std::move(name), index) {}

    // Lines are separated by "\n".
    const std::string& caption() const { return m_caption; }
    void SetCaption(std::string caption);
    const FontSpec& font() const { return m_font; }
    void SetFont(FontSpec font);
    void SetForeColor(ColorRef color);
    // Nothing: the label is see-through.
    void SetBackColor(std::optional<ColorRef> color);
    void SetAlignment(TextAlign align);
    void SetWordWrap(bool wrap);

    bool underline() const { return m_font.underline; }
    bool italic() const { return m_font.italic; }
    void SetUnderline(bool underline);
    void SetItalic(bool italic);

    void Paint(Surface& surface) const override;

private:
    std::string m_caption;
    FontSpec m_font;
    ColorRef m_foreColor = RGB(0, 0, 0);
    std::optional<ColorRef> m_backColor;
    TextAlign m_align = TextAlign::Left;
    bool m_wordWrap = false;
};

}  // namespace quibbo
