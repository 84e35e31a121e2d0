#pragma once
// The life of the program from the start-up window to the end, without any
// window system: the desktop program and the replay harness both drive it,
// handing it the main window and the input events.

#include <functional>
#include <memory>

#include "program/start_up_window.h"

namespace quibbo {

class FrameDisplay;
class LogicLayerObserver;

class GameProgram {
public:
    GameProgram();
    ~GameProgram();

    // The start-up window's character, and the launcher's reading of the settings.
    void OpenStartUpWindow();
    StartUpWindow& startUpWindow() { return m_startUpWindow; }
    // Whether the crash flag says the last game did not end in order.
    static bool LastGameCrashed();

    // What the launcher's first button does: the start-up window goes, the
    // options are saved, and the main window starts the game in it.
    void PlayGame(FrameDisplay& mainWindow);
    // The start-up sequence; false when the program had to end (graphics, content).
    bool StartGame(FrameDisplay& mainWindow);
    // The shutdown sequence. The end handler runs last.
    void ShutDownGame();
    // Told when the program ends: after shutdown, or when start-up could not go on.
    void SetEndHandler(std::function<void()> handler) { m_onEnd = std::move(handler); }
    bool GameRunning() const { return m_gameRunning; }

    // Main window input, in game pixels.
    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp();
    void KeyPress(int code);
    // The program came to the front, or went behind another.
    void Activate(bool active);

    // Told what the game logic layer does, from the moment it is made.
    void SetLogicLayerObserver(LogicLayerObserver* observer) { m_observer = observer; }

    // Called once per progress tick of the start-up sequence.
    void SetProgressTick(std::function<void()> tick) { m_tick = std::move(tick); }

private:
    void Tick();
    bool CheckEssentialContent();
    void End();

    StartUpWindow m_startUpWindow;
    bool m_buttonHeld = false;
    bool m_gameRunning = false;
    std::function<void()> m_onEnd;
    std::function<void()> m_tick;
    LogicLayerObserver* m_observer = nullptr;
};

}  // namespace quibbo
