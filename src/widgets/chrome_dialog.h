#pragma once
// A dialog with the chrome: a form of the given size with its background
// picture, its picture-pair buttons (the title's pictures, or plain labelled
// stand-ins when they are missing), the caption buttons (minimise, help, close)
// and the link labels that underline under the mouse. The dialogs of the
// launcher and of the photo wizard are built on it.

#include <array>
#include <string>
#include <vector>

#include "gfx/rect.h"
#include "platform/text_painter.h"
#include "widgets/form.h"
#include "widgets/form_handler.h"

namespace quibbo {

class FrameBox;
class Label;
class OptionButton;

struct DialogButton {
    int index;            // the normal picture (odd); index + 1 is the highlighted twin
    Rect place;           // where the normal picture goes, and the stand-in's size
    std::string picture;  // file name without ".bmp"; the highlighted one adds "_over"
    std::string caption;  // what a stand-in button says
};

struct DialogSpec {
    std::string name;
    std::string caption;
    int width = 0;
    int height = 0;
    int firstPicture = 1;
    int lastPicture = 8;
    std::array<int, 3> captionButtons{3, 5, 7};  // minimise, help, close
    std::vector<DialogButton> buttons;           // besides the caption buttons
};

// The font of dialog text: Arial of this size.
FontSpec DialogFont(double points, bool bold = false);

class ChromeDialog : protected FormHandler {
public:
    explicit ChromeDialog(DialogSpec spec);
    ~ChromeDialog() override;

    Form& form() { return m_form; }
    const Form& form() const { return m_form; }
    void ShowHover(int index);

protected:
    // What every dialog's load does: caption buttons placed, pairs placed,
    // every button in its normal picture, the border drawn.
    void LoadChrome();
    // A button other than the caption buttons, by the number of its normal picture.
    virtual void ButtonDown(int index) = 0;
    // The right caption button; the desktop closing the window does the same.
    virtual void CloseButton() = 0;

    Label& AddLabel(std::string name, const Rect& place, std::string caption, FontSpec font);
    FrameBox& AddFrame(std::string name, const Rect& place, std::string caption);
    OptionButton& AddOption(std::string name, int index, FrameBox& frame, const Rect& place,
                            std::string caption);
    // A label that underlines and turns italic under the mouse.
    void AddLink(Label& label);
    // Underlines that link and clears the others; null clears them all.
    void HighlightLink(const Label* link);

    void PictureMouseDown(int index) override;
    void PictureMouseMove(int index) override { ShowHover(index); }
    void LabelMouseMove(Label& label) override;
    void FormMouseMove() override;
    void Unload() override { CloseButton(); }

private:
    void AddButton(const DialogButton& button, std::vector<std::string>& missing);

    DialogSpec m_spec;
    Form m_form;
    std::vector<Label*> m_links;
};

}  // namespace quibbo
