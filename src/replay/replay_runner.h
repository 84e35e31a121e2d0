#pragma once
// Plays a replay script against the whole program, headless: the virtual
// clock, the silent audio device, a recording shell and a window that keeps
// its last frame. Writes the trace of what the game did.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "replay/replay_script.h"

namespace quibbo {

class TextPainter;

class ReplayRunner {
public:
    struct Options {
        std::filesystem::path title;
        std::filesystem::path data;  // the player's folder
        std::filesystem::path workingFolder = std::filesystem::current_path();
        // What dialogs draw their text with (null: the headless boxes).
        TextPainter* text = nullptr;
    };

    explicit ReplayRunner(Options options);
    ~ReplayRunner();

    // Runs the commands; each trace line goes to `trace` as it happens.
    // False when a command could not be carried out (reported).
    bool Run(const std::vector<ReplayCommand>& commands,
             const std::function<void(const std::string&)>& trace);
    // The script's "crash" stopped the run: the program must end at once,
    // without its shutdown (destroying the runner would run it).
    bool Crashed() const;

    struct State;

private:
    std::unique_ptr<State> m_state;
};

}  // namespace quibbo
