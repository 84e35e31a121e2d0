/*
 * Fills in the dialog spec shared by the option dialogs and routes the OK button to each
 * subclass's Finish.
 */
#include "program/option_dialog.h"

#include "widgets/label.h"

namespace quibbo {
namespace {

DialogSpec OptionDialogSpec(std::string name, std::string caption, int width, int height,
                            const Rect& okPlace) {
    DialogSpec spec;
    spec.name = std::move(name);
    spec.caption = std::move(caption);
    spec.width = width;
    spec.height = height;
    spec.firstPicture = 1;
    spec.lastPicture = 8;
    spec.captionButtons = {3, 5, 7};
    // Button index 1 is the value ButtonDown matches, so changing it here means changing it there
    // too.
    spec.buttons = {{1, okPlace, "ok", "OK"}};
    return spec;
}

}  // namespace

OptionDialog::OptionDialog(GameProgram& program, std::string name, std::string caption, int width,
                           int height, const Rect& okPlace)
    : ChromeDialog(OptionDialogSpec(std::move(name), std::move(caption), width, height, okPlace)),
      m_program(program) {}

Label& OptionDialog::AddHeading(const Rect& place, std::string text, double points) {
    // Headings are bold and word-wrapped, so long questions fit inside the given rectangle.
    Label& heading = AddLabel("Label1", place, std::move(text), DialogFont(points, true));
    heading.SetWordWrap(true);
    return heading;
}

void OptionDialog::ButtonDown(int index) {
    if (index == 1) {
        Finish();
    }
}

}  // namespace quibbo
