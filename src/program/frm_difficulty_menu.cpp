/*
 * Builds the age dialog with three options in group "Option1". Finish reads which one is chosen
 * and stores the difficulty. It then records that the question was answered, hides and disables
 * the form, and calls the launcher's normal-button handler.
 */
#include "program/frm_difficulty_menu.h"

#include "base/global_variables.h"
#include "program/game_program.h"
#include "program/program_forms.h"
#include "program/settings.h"
#include "widgets/frame_box.h"
#include "widgets/option_button.h"

namespace quibbo {

FrmDifficultyMenu::FrmDifficultyMenu(GameProgram& program)
    : OptionDialog(program, "frmDifficultyMenu", "Options Menu -- Quibbo Gold", 400, 290,
                   {270, 222, 380, 266}) {
    AddHeading({20, 14, 290, 48}, "Select Child's Age...", 16);
    FrameBox& ages = AddFrame("Frame1", {20, 58, 380, 204}, "Age Group");
    m_youngest = &AddOption("Option1", 0, ages, {44, 88, 360, 112}, "3 - 4 Years Old");
    AddOption("Option1", 1, ages, {44, 122, 360, 146}, "5 - 7 Years Old");
    m_oldest = &AddOption("Option1", 2, ages, {44, 156, 360, 180}, "8+ Years Old");
    LoadChrome();
    form().CenterOnScreen();
}

void FrmDifficultyMenu::Finish() {
    // The middle option needs no pointer, because neither end being chosen means Normal.
    g_strDifficulty = m_youngest->value() ? "Easy" : m_oldest->value() ? "Hard" : "Normal";
    MarkAgeQuestionAnswered();
    form().Hide();
    form().SetEnabled(false);
    m_program.forms().launcher.btnNormal_Click();
}

}  // namespace quibbo
