/*
 * Builds the safe-mode question as an option dialog and, on finishing, records the choice and
 * hands control back to the launcher. When this question is asked, Open does not show the
 * launcher, so Finish is what shows it.
 */
#include "program/frm_safe_mode.h"

#include "program/game_program.h"
#include "program/program_forms.h"
#include "program/settings.h"
#include "widgets/frame_box.h"
#include "widgets/option_button.h"

namespace quibbo {

FrmSafeMode::FrmSafeMode(GameProgram& program)
    : OptionDialog(program, "frmSafeMode", "Quibbo", 460, 290, {330, 226, 440, 270}) {
    AddHeading({20, 58, 440, 106},
               "If the game freezed the last time you played, please select \"Safe Mode\" and "
               "click \"Ok\"",
               11);
    FrameBox& mode = AddFrame("Frame1", {20, 110, 440, 210}, "Game Mode");
    m_safe = &AddOption("Option1", 0, mode, {44, 140, 400, 164}, "Safe Mode");
    AddOption("Option1", 1, mode, {44, 172, 400, 196}, "Normal Mode");
    // Safe Mode starts selected, so OK with no change picks it.
    m_safe->SetValue(true);
    LoadChrome();
}

void FrmSafeMode::Finish() {
    // Normal Mode writes nothing, so GameMode.txt stays as it was.
    if (m_safe->value()) {
        ChooseSafeMode();
    }
    form().Hide();
    Form& launcher = m_program.forms().launcher.form();
    launcher.SetEnabled(true);
    launcher.Show();
}

}  // namespace quibbo
