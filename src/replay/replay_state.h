#pragma once
// What a replay holds while it plays: the program, its main window's display,
// the trace, and the commands by kind (game input here and in
// replay_runner.cpp, windows and dialogs in replay_window_commands.cpp).

#include <filesystem>
#include <functional>
#include <string>

#include "flow/game_logic_layer.h"
#include "platform/headless_frame_display.h"
#include "program/game_program.h"
#include "replay/replay_runner.h"
#include "replay/replay_script.h"
#include "widgets/window_list.h"

namespace quibbo {

class Form;

struct ReplayRunner::State : LogicLayerObserver, WindowObserver {
    Options options;
    HeadlessFrameDisplay display;
    GameProgram program;
    std::function<void(const std::string&)> trace;
    std::string lastCursor;
    bool started = false;
    bool ended = false;
    bool crashed = false;

    void Trace(const std::string& text);

    void OnMessage(const std::string& message) override { Trace("msg " + message); }
    void OnScreenChanged(const std::string& name) override { Trace("screen " + name); }
    void OnCursorChanged(const std::string& name) override;
    void OnWindowState(const Form& form, WindowState state) override;
    void OnProgress(int width, const std::string& text) override;

    std::filesystem::path Resolve(const std::string& path) const;
    // One diagnostic naming the script line.
    static void Problem(const ReplayCommand& c, const std::string& text);

    // Each command is false when it cannot be carried out (reported).
    bool Execute(const ReplayCommand& c);
    bool Seed(const ReplayCommand& c);
    bool Start(const ReplayCommand& c);
    bool Wait(const ReplayCommand& c);
    bool Mouse(const ReplayCommand& c);
    bool Key(const ReplayCommand& c);
    bool Activate(const ReplayCommand& c);
    bool Answer(const ReplayCommand& c);
    bool OpenFile(const ReplayCommand& c);
    bool Shot(const ReplayCommand& c);
    bool Dump(const ReplayCommand& c);
    bool CopyData(const ReplayCommand& c);
    bool Close(const ReplayCommand& c);
    bool Crash(const ReplayCommand& c);
    bool OtherCopy(const ReplayCommand& c);
    bool OsVersion(const ReplayCommand& c);

    // Windows and dialogs (replay_window_commands.cpp).
    Form* WindowNamed(const ReplayCommand& c, const std::string& name) const;
    bool TakesInput(const ReplayCommand& c, const Form& form) const;
    bool DialogPicture(const ReplayCommand& c);
    bool Choose(const ReplayCommand& c);
    bool Hover(const ReplayCommand& c);
    bool Link(const ReplayCommand& c);
    bool WindowShot(const ReplayCommand& c);
    bool WindowDump(const ReplayCommand& c);
    bool EventFile(const ReplayCommand& c);
    bool EventLog(const ReplayCommand& c);
};

}  // namespace quibbo
