#pragma once
// An option button: a round box with a dot when chosen, and its caption. The
// form clears the other options of the same frame when one is chosen.

#include <string>

#include "gfx/color_ref.h"
#include "platform/text_painter.h"
#include "widgets/control.h"

namespace quibbo {

class FrameBox;

class OptionButton final : public Control {
public:
    OptionButton(std::string name, int index, FrameBox* frame)
        : Control(ControlKind::Option, std::move(name), index), m_frame(frame) {}

    const std::string& caption() const { return m_caption; }
    void SetCaption(std::string caption);
    void SetFont(FontSpec font);
    void SetForeColor(ColorRef color);
    bool value() const { return m_value; }
    // Only the value of this option; Form::ChooseOption also clears its neighbours.
    void SetValue(bool value);
    // The frame the option sits in (null: the form's own group).
    const FrameBox* frame() const { return m_frame; }

    void Paint(Surface& surface) const override;

private:
    std::string m_caption;
    FontSpec m_font;
    ColorRef m_foreColor = RGB(0, 0, 0);
    bool m_value = false;
    FrameBox* m_frame;
};

}  // namespace quibbo
