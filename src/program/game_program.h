#pragma once
// The life of the program from the start-up window to the end, without any
// window system: the desktop program and the replay harness both drive it,
// handing it the display of the main window and the input events.

#include <functional>
#include <memory>
#include <string>

namespace quibbo {

class FrameDisplay;
class LogicLayerObserver;
struct ProgramForms;

class GameProgram {
public:
    GameProgram();
    ~GameProgram();

    // The display the main window shows the game on; it must be set before
    // the game starts and outlive the program.
    void SetMainWindow(FrameDisplay& display) { m_display = &display; }

    // The program's start: the start-up window with its character, the
    // launcher beside it, then the safe-mode question after a game that did
    // not end in order, or else the launcher.
    void Open();
    // The start-up window and the launcher's load, the launcher not shown yet.
    // False when the launcher's load ended the program.
    bool OpenStartUpWindow();
    // Straight into the game, as the launcher does once the age question was answered.
    void PlayGame(FrameDisplay& display);
    // Made by Open or OpenStartUpWindow.
    ProgramForms& forms() { return *m_forms; }
    bool HasForms() const { return m_forms != nullptr; }
    // Whether the crash flag says the last game did not end in order.
    static bool LastGameCrashed();

    // The launcher's photo button opens the photo wizard through this, once it exists.
    void SetPhotoWizardOpener(std::function<void()> open) { m_openPhotoWizard = std::move(open); }
    void OpenPhotoWizard();

    // The main window is enabled, takes the caption and shows; its load starts the game.
    void ShowMainWindow(const std::string& caption);
    // The start-up sequence; false when the program had to end (graphics, content).
    bool StartGame();
    // The shutdown sequence. The end handler runs last.
    void ShutDownGame();
    // The end from the launcher or a start-up guard: no shutdown sequence, no files.
    void EndProgram();
    // Told when the program ends: after shutdown, or when it ended before the game.
    void SetEndHandler(std::function<void()> handler) { m_onEnd = std::move(handler); }
    bool GameRunning() const { return m_gameRunning; }
    bool Ended() const { return m_ended; }

    // Main window input, in game pixels.
    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp();
    void KeyPress(int code);
    // The program came to the front, or went behind another.
    void Activate(bool active);

    // Told what the game logic layer does, from the moment it is made.
    void SetLogicLayerObserver(LogicLayerObserver* observer) { m_observer = observer; }

    // Called after each progress tick of the start-up sequence (the desktop
    // program lets the progress window paint).
    void SetProgressTick(std::function<void()> tick) { m_tick = std::move(tick); }

private:
    void MakeForms();
    void Tick();
    bool CheckEssentialContent();
    void End();

    std::unique_ptr<ProgramForms> m_forms;
    FrameDisplay* m_display = nullptr;
    bool m_buttonHeld = false;
    bool m_gameRunning = false;
    bool m_ended = false;
    std::function<void()> m_onEnd;
    std::function<void()> m_tick;
    std::function<void()> m_openPhotoWizard;
    LogicLayerObserver* m_observer = nullptr;
};

}  // namespace quibbo
