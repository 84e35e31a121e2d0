#pragma once
// The safe-mode question after a game that did not end in order: "Safe Mode"
// (chosen at first) or "Normal Mode". Safe mode then lasts, at Easy, until the
// progress is reset.

#include "program/option_dialog.h"

namespace quibbo {

class FrmSafeMode final : public OptionDialog {
public:
    explicit FrmSafeMode(GameProgram& program);

private:
    void Finish() override;

    OptionButton* m_safe = nullptr;
};

}  // namespace quibbo
