#pragma once
// Every window of the program before and around the game, made when the
// program opens and kept until it ends (they are shown and hidden, never
// remade), in the order the window list shows them.

#include "program/frm_difficulty_menu.h"
#include "program/frm_options_menu.h"
#include "program/frm_safe_mode.h"
#include "program/quibbo_prompt.h"
#include "program/start_up_window.h"
#include "widgets/form.h"
#include "widgets/progress_window.h"

namespace quibbo {

class GameProgram;

struct ProgramForms {
    explicit ProgramForms(GameProgram& program)
        : launcher(program),
          safeMode(program),
          difficultyMenu(program),
          optionsMenu(program),
          mainWindow("Zoomble_Game_Screen", "", 800, 600, WindowLook::Dialog,
                     FormWindowKind::External) {}

    StartUpWindow startUpWindow;
    QuibboPrompt launcher;
    FrmSafeMode safeMode;
    FrmDifficultyMenu difficultyMenu;
    FrmOptionsMenu optionsMenu;
    FrmProgressBar progressBar;
    // The main game window as the window list knows it; the frame display shows the game.
    Form mainWindow;
};

}  // namespace quibbo
