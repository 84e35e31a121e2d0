#pragma once
// The launcher, QuibboPrompt: beside the start-up character, four big picture
// buttons (play, buy, photo, options), the caption buttons, and two links (the
// maker's web page and the support address). Its load reads the settings and
// guards the start: one running copy, a supported system.

#include <string>

#include "widgets/chrome_dialog.h"

namespace quibbo {

class GameProgram;
class Label;

class QuibboPrompt final : public ChromeDialog {
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 460;

    explicit QuibboPrompt(GameProgram& program);

    // False when a guard ended the program.
    bool Load();
    // Play: the age question first if it was never answered, else the game.
    void btnNormal_Click();
    // The game starts: the start-up window goes, the options are saved, the
    // launcher hides and the main window shows.
    void processGameState();

    Label& label2() { return *m_label2; }
    Label& label3() { return *m_label3; }

protected:
    void ButtonDown(int index) override;
    void CloseButton() override;
    void Unload() override;
    void LabelClick(Label& label) override { OpenLink(label); }
    void LabelDoubleClick(Label& label) override { OpenLink(label); }

private:
    bool GuardTheStart();
    void OpenLink(const Label& label);

    GameProgram& m_program;
    Label* m_label2 = nullptr;
    Label* m_label3 = nullptr;
};

// The running-copy key of the title being played: one copy per title and user.
std::string InstanceKey();

}  // namespace quibbo
