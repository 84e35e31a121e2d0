// The program's front door: the start-up window, the launcher and its
// questions, up to the moment the main window shows and the game loads.

#include "base/global_variables.h"
#include "platform/frame_display.h"
#include "platform/platform.h"
#include "program/game_program.h"
#include "program/program_forms.h"
#include "render/animated_objects.h"

namespace quibbo {

// Later calls keep the forms already made, so both Open and OpenStartUpWindow can call this.
void GameProgram::MakeForms() {
    if (!m_forms) {
        m_forms = std::make_unique<ProgramForms>(*this);
    }
}

bool GameProgram::OpenStartUpWindow() {
    MakeForms();
    ProgramForms& forms = *m_forms;
    g_cAnimatedObjects.Clear();
    forms.startUpWindow.Open();
    forms.startUpWindow.form().Show();
    g_bAppActive = true;
    forms.launcher.form().PlaceBeside(forms.startUpWindow.form());
    // The launcher is placed but not shown here; its Load may end the program through a start-up
    // guard, and the false result passes that on.
    return forms.launcher.Load();
}

void GameProgram::Open() {
    if (!OpenStartUpWindow()) {
        return;
    }
    ProgramForms& forms = *m_forms;
    // Load has just read GameMode.txt, so a player already in safe mode is not asked again; the
    // question's Finish shows the launcher.
    if (!g_bSafeMode && LastGameCrashed()) {
        Form& question = forms.safeMode.form();
        question.PlaceBeside(forms.startUpWindow.form());
        question.SetEnabled(true);
        question.Show();
        return;
    }
    forms.launcher.form().Show();
}

void GameProgram::PlayGame(FrameDisplay& display) {
    SetMainWindow(display);
    // This skips btnNormal_Click, and so the age question.
    m_forms->launcher.processGameState();
}

void GameProgram::OpenPhotoWizard() {
    if (m_openPhotoWizard) {
        m_openPhotoWizard();
    }
}

void GameProgram::ShowMainWindow(const std::string& caption) {
    Form& mainWindow = m_forms->mainWindow;
    mainWindow.SetEnabled(true);
    mainWindow.SetCaption(caption);
    mainWindow.CenterOnScreen();
    mainWindow.Show();
    // A failed start has already ended the program inside StartGame, through End or ShutDownGame.
    StartGame();
}

void GameProgram::EndProgram() {
    // ShutDownGame calls End itself, so a running game returns here without calling End a second
    // time.
    if (m_gameRunning) {
        ShutDownGame();
        return;
    }
    End();
}

}  // namespace quibbo
