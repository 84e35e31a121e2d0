#pragma once
// The options dialog: difficulty, the child's photo on or off, and resetting
// the saved progress. The choices take effect at once; they are written at
// the next SaveOptions.

#include "program/option_dialog.h"

namespace quibbo {

class FrmOptionsMenu final : public OptionDialog {
public:
    explicit FrmOptionsMenu(GameProgram& program);

    // The difficulty and photo choices from the settings.
    void SetButtonsFromSettings();

private:
    void Finish() override;
    void LabelClick(Label& label) override;
    void LabelDoubleClick(Label& label) override { LabelClick(label); }

    OptionButton* m_easy = nullptr;
    OptionButton* m_normal = nullptr;
    OptionButton* m_hard = nullptr;
    OptionButton* m_photoOff = nullptr;
    OptionButton* m_photoOn = nullptr;
    OptionButton* m_resetYes = nullptr;
    Label* m_webLink = nullptr;
};

}  // namespace quibbo
