#pragma once
// What the safe-mode, age and options dialogs share: a heading, frames of
// option buttons, OK on pictures 1 and 2, the caption buttons on 3, 5 and 7,
// and OK, the close button and the desktop's close all finishing the dialog
// the same way.

#include <string>

#include "widgets/chrome_dialog.h"

namespace quibbo {

class GameProgram;

class OptionDialog : public ChromeDialog {
protected:
    OptionDialog(GameProgram& program, std::string name, std::string caption, int width, int height,
                 const Rect& okPlace);

    // The choices are taken and the dialog goes.
    virtual void Finish() = 0;

    Label& AddHeading(const Rect& place, std::string text, double points);

    void ButtonDown(int index) override;
    void CloseButton() override { Finish(); }

    GameProgram& m_program;
};

}  // namespace quibbo
