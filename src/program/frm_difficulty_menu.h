#pragma once
// The age question on the first start: "3 - 4 Years Old" plays at Easy,
// "8+ Years Old" at Hard, anything else at Normal. Once answered
// (DialogMode.txt), it is not asked again.

#include "program/option_dialog.h"

namespace quibbo {

class FrmDifficultyMenu final : public OptionDialog {
public:
    explicit FrmDifficultyMenu(GameProgram& program);

private:
    void Finish() override;

    OptionButton* m_youngest = nullptr;
    OptionButton* m_oldest = nullptr;
};

}  // namespace quibbo
