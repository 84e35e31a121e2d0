#pragma once
// A frame: a panel with a caption at its top that groups option buttons; the
// options inside one frame exclude each other.

#include <string>

#include "gfx/color_ref.h"
#include "platform/text_painter.h"
#include "widgets/control.h"

namespace quibbo {

class FrameBox final : public Control {
public:
    explicit FrameBox(std::string name) : Control(ControlKind::Frame, std::move(name), -1) {}

    const std::string& caption() const { return m_caption; }
    void SetCaption(std::string caption);
    const FontSpec& font() const { return m_font; }
    void SetFont(FontSpec font);
    void SetColors(ColorRef fill, ColorRef edge, ColorRef text);

    void Paint(Surface& surface) const override;

private:
    std::string m_caption;
    FontSpec m_font;
    ColorRef m_fill = RGB(255, 255, 255);
    ColorRef m_edge = RGB(128, 128, 128);
    ColorRef m_text = RGB(0, 0, 0);
};

}  // namespace quibbo
