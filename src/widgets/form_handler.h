#pragma once
// What a dialog hears from its form: the events of its controls and of the
// window, already sorted out by control.

namespace quibbo {

class Label;
class OptionButton;

class FormHandler {
public:
    virtual ~FormHandler() = default;

    // Picture controls of the form's array "Picture1", by index.
    virtual void PictureMouseDown(int) {}
    virtual void PictureMouseMove(int) {}
    virtual void LabelMouseMove(Label&) {}
    virtual void LabelClick(Label&) {}
    virtual void LabelDoubleClick(Label&) {}
    // After the option was chosen.
    virtual void OptionClick(OptionButton&) {}
    // The mouse over the form's own background.
    virtual void FormMouseMove() {}
    // The desktop closed the window.
    virtual void Unload() {}
};

}  // namespace quibbo
