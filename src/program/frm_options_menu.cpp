/*
 * Builds the options dialog from three option groups (difficulty, photo and reset) plus two link
 * labels. SetButtonsFromSettings presets the first two groups from the globals. Finish writes the
 * choices back, resets saved progress when asked, and shows the launcher again.
 */
#include "program/frm_options_menu.h"

#include "base/global_variables.h"
#include "base/maker_contacts.h"
#include "base/vb_text.h"
#include "platform/platform.h"
#include "program/game_program.h"
#include "program/program_forms.h"
#include "program/settings.h"
#include "widgets/frame_box.h"
#include "widgets/label.h"
#include "widgets/option_button.h"

namespace quibbo {

FrmOptionsMenu::FrmOptionsMenu(GameProgram& program)
    : OptionDialog(program, "frmOptionsMenu", "Options Menu -- Quibbo Gold", 480, 340,
                   {350, 274, 460, 318}) {
    AddHeading({20, 14, 360, 48}, "Game Options...", 16);
    FrameBox& difficulty = AddFrame("Frame1", {20, 56, 460, 116}, "Difficulty Level");
    m_easy = &AddOption("Option1", 0, difficulty, {40, 84, 150, 108}, "Easy");
    m_normal = &AddOption("Option1", 1, difficulty, {170, 84, 280, 108}, "Normal");
    m_hard = &AddOption("Option1", 2, difficulty, {300, 84, 410, 108}, "Hard");
    FrameBox& photo = AddFrame("Frame2", {20, 126, 460, 186}, "Your Child's Photo in the Game");
    m_photoOff = &AddOption("Option2", 0, photo, {40, 154, 150, 178}, "Off");
    m_photoOn = &AddOption("Option2", 1, photo, {170, 154, 280, 178}, "On");
    FrameBox& reset = AddFrame("Frame3", {20, 196, 460, 256},
                               "Yes, I Want To Reset The Game And Start All Over Again");
    m_resetYes = &AddOption("Option3", 0, reset, {40, 224, 150, 248}, "Yes");
    // The reset group is set to No only here, when the dialog is built; SetButtonsFromSettings
    // does not touch it.
    AddOption("Option3", 1, reset, {170, 224, 280, 248}, "No").SetValue(true);
    m_webLink = &AddLabel("Label2", {20, 274, 330, 306},
                          std::string(kMakerWebPage) + "\n" + kMakerName, DialogFont(9));
    Label& support = AddLabel("Label3", {20, 308, 330, 326}, kSupportEmail, DialogFont(9));
    AddLink(*m_webLink);
    AddLink(support);
    LoadChrome();
    form().CenterOnScreen();
}

void FrmOptionsMenu::SetButtonsFromSettings() {
    // The match ignores case, so "hard" selects Hard, and any value other than Easy or Hard, such
    // as "Medium", shows as Normal.
    OptionButton& difficulty = EqualsNoCase(g_strDifficulty, "Easy")   ? *m_easy
                               : EqualsNoCase(g_strDifficulty, "Hard") ? *m_hard
                                                                       : *m_normal;
    form().ChooseOption(difficulty);
    form().ChooseOption(g_bPersonalized ? *m_photoOn : *m_photoOff);
}

void FrmOptionsMenu::Finish() {
    // The photo setting follows the On button alone, so if neither button is chosen it turns off.
    g_bPersonalized = m_photoOn->value();
    g_strDifficulty = m_easy->value() ? "Easy" : m_hard->value() ? "Hard" : "Normal";
    if (m_resetYes->value()) {
        ResetSavedProgress();
    }
    form().Hide();
    form().SetEnabled(false);
    // This returns by showing the launcher's form, not by calling its normal-button handler as the
    // age dialog does.
    m_program.forms().launcher.form().Show();
}

void FrmOptionsMenu::LabelClick(Label& label) {
    // Only the web link opens anything here.
    if (&label == m_webLink) {
        // The support label is also registered as a link, but clicks on it open nothing in this
        // handler.
        Platform().shell().OpenUrl(kMakerWebPage);
    }
}

}  // namespace quibbo
