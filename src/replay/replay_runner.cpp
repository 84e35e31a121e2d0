/*
 * Runs the program headless from a list of replay commands and writes a trace of what happens. The
 * constructor installs the headless platform and the file layer, plus listeners that feed
 * State::Trace with file writes, message boxes, links, beeps, problems, sounds, window states,
 * cursor changes and the exit. The destructor removes those listeners, first shutting the game
 * down if it is still running. Run executes the commands in order through Execute. It stops early
 * without failing once the program has ended or crashed, and it fails at the first command that
 * returns false.
 */
#include "replay/replay_runner.h"

#include <fstream>
#include <map>

#include "base/diagnostics.h"
#include "base/file_layer.h"
#include "base/global_variables.h"
#include "base/vb_math.h"
#include "base/vb_text.h"
#include "platform/picture_file.h"
#include "platform/platform.h"
#include "program/program_forms.h"
#include "replay/object_dump.h"
#include "replay/replay_state.h"
#include "widgets/form.h"

namespace quibbo {

namespace fs = std::filesystem;

namespace {

// A content path with the install folder in front, as the trace shows it:
// relative to the install folder, with forward slashes.
std::string TracePath(const std::string& path) {
    // For example, install folder C:\Game and path C:\Game\sounds\a.wav become \sounds\a.wav, then
    // /sounds/a.wav, and finally sounds/a.wav.
    std::string relative = path;
    if (StartsWithNoCase(relative, g_strAppPath)) {
        relative.erase(0, g_strAppPath.size());
    }
    std::replace(relative.begin(), relative.end(), '\\', '/');
    while (relative.starts_with('/')) {
        relative.erase(0, 1);
    }
    return relative;
}

// The text with the install folder taken out of the paths in it, as the
// trace writes paths.
std::string InstallRelative(std::string text) {
    // With an empty install folder the search text would be a lone separator, and every slash
    // would be stripped.
    if (g_strAppPath.empty()) {
        return text;
    }
    // Both separators are tried because messages may write paths either way.
    for (const char separator : {'/', '\\'}) {
        const std::string folder = g_strAppPath + separator;
        // Each search restarts from the beginning after an erase, so every occurrence is removed.
        for (std::size_t at; (at = text.find(folder)) != std::string::npos;) {
            text.erase(at, folder.size());
        }
    }
    return text;
}

// This keeps a message box's title and text on a single trace line.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

// Reads the first two words as the point. If either is not a number, it reports a problem and the
// command fails.
bool ReadPoint(const ReplayCommand& c, int& x, int& y) {
    const auto px = ParseDecimal(c.words[0]);
    const auto py = ParseDecimal(c.words[1]);
    if (!px || !py) {
        ReplayRunner::State::Problem(c, "\"" + c.verb + "\" needs two numbers");
        return false;
    }
    x = static_cast<int>(Int(*px));
    y = static_cast<int>(Int(*py));
    return true;
}

}  // namespace

void ReplayRunner::State::Trace(const std::string& text) {
    if (trace) {
        // Every line is prefixed with the platform clock's milliseconds. Without a trace function,
        // nothing is written.
        trace(std::to_string(Platform().timers().NowMs()) + " " + text);
    }
}

void ReplayRunner::State::OnCursorChanged(const std::string& name) {
    // Only changes are traced, so setting the same cursor again adds no line.
    if (name != lastCursor) {
        lastCursor = name;
        Trace("cursor " + name);
    }
}

void ReplayRunner::State::OnWindowState(const Form& form, WindowState state) {
    Trace("window " + form.name() + " " + WindowStateName(state));
}

void ReplayRunner::State::OnProgress(int width, const std::string& text) {
    Trace("progress " + std::to_string(width) + " " + text);
}

fs::path ReplayRunner::State::Resolve(const std::string& path) const {
    const fs::path given(path);
    // Relative paths are taken from options.workingFolder.
    return given.is_absolute() ? given : options.workingFolder / given;
}

void ReplayRunner::State::Problem(const ReplayCommand& c, const std::string& text) {
    ReportProblem("replay line " + std::to_string(c.line) + ": " + text);
}

bool ReplayRunner::State::Execute(const ReplayCommand& c) {
    using Command = bool (State::*)(const ReplayCommand&);
    // Verbs are matched case-insensitively, and the table is built only once.
    static const std::map<std::string, Command, LessNoCase> commands = {
        {"seed", &State::Seed},
        {"start", &State::Start},
        {"wait", &State::Wait},
        {"move", &State::Mouse},
        {"down", &State::Mouse},
        {"up", &State::Mouse},
        {"click", &State::Mouse},
        {"key", &State::Key},
        {"activate", &State::Activate},
        {"answer", &State::Answer},
        {"openfile", &State::OpenFile},
        {"shot", &State::Shot},
        {"dump", &State::Dump},
        {"copydata", &State::CopyData},
        {"close", &State::Close},
        {"crash", &State::Crash},
        {"othercopy", &State::OtherCopy},
        {"osversion", &State::OsVersion},
        {"dialog", &State::DialogPicture},
        {"choose", &State::Choose},
        {"hover", &State::Hover},
        {"link", &State::Link},
        {"windowshot", &State::WindowShot},
        {"windowdump", &State::WindowDump},
        {"eventfile", &State::EventFile},
        {"eventlog", &State::EventLog},
    };
    const auto command = commands.find(c.verb);
    // An unknown verb is ignored and counts as success. A handler's false ends Run with failure.
    return command == commands.end() || (this->*command->second)(c);
}

bool ReplayRunner::State::Seed(const ReplayCommand& c) {
    const auto seed = ParseDecimal(c.words[0]);
    // A missing or unreadable seed uses 1.
    Platform().random().SetBaseSeed(static_cast<std::uint32_t>(seed.value_or(1)));
    return true;
}

bool ReplayRunner::State::Start(const ReplayCommand& c) {
    // A second start is an error that stops the replay.
    if (started) {
        Problem(c, "the game was started already");
        return false;
    }
    started = true;
    // The word "launcher" opens the launcher. Any other word opens the start-up window and, if
    // that succeeds, clicks its normal button.
    if (EqualsNoCase(c.words[0], "launcher")) {
        program.Open();
    } else if (program.OpenStartUpWindow()) {
        // As the launcher's first button: through the age question when it was never answered.
        program.forms().launcher.btnNormal_Click();
    }
    return true;
}

bool ReplayRunner::State::Wait(const ReplayCommand& c) {
    const auto ms = ParseDecimal(c.words[0]);
    // The virtual clock moves forward by the given milliseconds, and an unreadable count moves it
    // by 0.
    Platform().virtualClock().Advance(static_cast<std::int64_t>(ms.value_or(0)));
    return true;
}

bool ReplayRunner::State::Mouse(const ReplayCommand& c) {
    int x = 0;
    int y = 0;
    if (!ReadPoint(c, x, y)) {
        return false;
    }
    // "click" is a press and a release at the same point. "up" ignores the point but still needs
    // two numbers to pass ReadPoint.
    if (EqualsNoCase(c.verb, "move")) {
        program.MouseMove(x, y);
    } else if (EqualsNoCase(c.verb, "down")) {
        program.MouseDown(x, y);
    } else if (EqualsNoCase(c.verb, "up")) {
        program.MouseUp();
    } else {
        program.MouseDown(x, y);
        program.MouseUp();
    }
    return true;
}

bool ReplayRunner::State::Key(const ReplayCommand& c) {
    // The key code is the first word read through Val.
    program.KeyPress(static_cast<int>(Val(c.words[0])));
    return true;
}

bool ReplayRunner::State::Activate(const ReplayCommand& c) {
    // Only "on" activates; any other word deactivates.
    program.Activate(EqualsNoCase(c.words[0], "on"));
    return true;
}

bool ReplayRunner::State::Answer(const ReplayCommand& c) {
    Platform().headlessShell().QueueAnswer(c.rest);
    return true;
}

bool ReplayRunner::State::OpenFile(const ReplayCommand& c) {
    std::string path = c.rest;
    // A literal pair of quotes queues the empty path.
    if (path == "\"\"") {
        path.clear();
    }
    Platform().headlessShell().QueueOpenFile(path);
    return true;
}

bool ReplayRunner::State::Shot(const ReplayCommand& c) {
    // Saves what the display currently shows as a PNG file.
    return SavePngFile(Resolve(c.rest), display.Shown());
}

bool ReplayRunner::State::Dump(const ReplayCommand& c) {
    const fs::path file = Resolve(c.rest);
    std::string text;
    // The current screen, tools and cursors trees are written in that order, skipping any that are
    // absent. With no logic layer, the file is written empty.
    if (const auto layer = g_LogicLayer) {
        for (const auto& root :
             {layer->CurrentScreen(), layer->ToolsScreen(), layer->CursorsScreen()}) {
            if (root) {
                text += DumpObjectTree(*root);
            }
        }
    }
    std::ofstream out(file, std::ios::binary);
    out << text;
    // The stream is checked after writing, so both a failed open and a failed write are reported.
    if (!out) {
        ReportProblem("cannot write the dump " + file.string());
        return false;
    }
    return true;
}

bool ReplayRunner::State::CopyData(const ReplayCommand& c) {
    const fs::path target = Resolve(c.rest);
    std::error_code error;
    // The folder is made first so the copy has a destination. Only the copy's outcome is really
    // tested, because the copy sets or clears error again.
    fs::create_directories(target, error);
    fs::copy(options.data, target,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error) {
        ReportProblem("cannot copy the player's folder to " + target.string() + ": " +
                      error.message());
        return false;
    }
    return true;
}

bool ReplayRunner::State::Close(const ReplayCommand&) {
    program.ShutDownGame();
    return true;
}

bool ReplayRunner::State::Crash(const ReplayCommand&) {
    // The program dies here: nothing more is written, not even by the shutdown.
    crashed = true;
    // Setting ended makes Run skip every later command while still succeeding.
    ended = true;
    return true;
}

bool ReplayRunner::State::OtherCopy(const ReplayCommand&) {
    Platform().headlessShell().SetOtherInstanceRunning(true);
    return true;
}

bool ReplayRunner::State::OsVersion(const ReplayCommand& c) {
    const std::string& text = c.words[0];
    const auto dot = text.find('.');
    // For example, "5.1" gives 5 and 1, "6" gives 6 and 0, and "x.1" fails.
    const auto major = ParseDecimal(text.substr(0, dot));
    const auto minor =
        dot == std::string::npos ? std::optional<double>(0.0) : ParseDecimal(text.substr(dot + 1));
    if (!major || !minor) {
        Problem(c, "\"osversion\" needs MAJOR.MINOR");
        return false;
    }
    Platform().headlessShell().SetOsVersion({static_cast<int>(*major), static_cast<int>(*minor)});
    return true;
}

ReplayRunner::ReplayRunner(Options options) : m_state(std::make_unique<State>()) {
    // The headless platform is installed before anything else, so the calls that follow reach it.
    Platform().InstallHeadless();
    m_state->options = std::move(options);
    if (m_state->options.text != nullptr) {
        Platform().InstallText(*m_state->options.text);
    }
    InstallFileLayer(std::make_unique<FileLayer>(m_state->options.title, m_state->options.data));
    // The install folder comes from the file layer, and TracePath and InstallRelative strip it
    // from trace lines.
    g_strAppPath = Files().AppPath();
    g_bDirectDraw = false;
    // Listeners capture the raw State pointer. That is valid because the destructor removes every
    // listener while m_state still exists.
    State* state = m_state.get();
    Files().SetWriteListener([state](const std::string& path) { state->Trace("write " + path); });
    Platform().headlessShell().SetListener([state](const ShellCall& call) {
        switch (call.kind) {
            case ShellCall::Kind::MessageBox:
                state->Trace("msgbox " + OneLine(call.title) + " | " + OneLine(call.text));
                break;
            case ShellCall::Kind::OpenUrl:
                state->Trace("url " + call.text);
                break;
            case ShellCall::Kind::Beep:
                state->Trace("beep");
                break;
            case ShellCall::Kind::OpenFileDialog:
                // File dialogs leave no trace line.
                break;
        }
    });
    SetDiagnosticListener([state](const std::string& text) {
        state->Trace("problem " + InstallRelative(text));
    });
    Platform().audio().SetListener([state](const AudioEvent& event) {
        state->Trace(std::string("sound ") +
                     (event.kind == AudioEvent::Kind::Play ? "play " : "stop ") +
                     TracePath(event.path));
    });
    Windows().SetObserver(state);
    m_state->program.SetMainWindow(m_state->display);
    m_state->program.SetLogicLayerObserver(state);
    // The program's end marks the run ended and traces "exit".
    m_state->program.SetEndHandler([state] {
        state->ended = true;
        state->Trace("exit");
    });
}

ReplayRunner::~ReplayRunner() {
    // Once these are cleared, the shutdown below neither marks the end nor traces "exit", although
    // file, sound and problem listeners still trace.
    m_state->program.SetEndHandler(nullptr);
    m_state->program.SetLogicLayerObserver(nullptr);
    if (m_state->program.GameRunning()) {
        m_state->program.ShutDownGame();
    }
    Windows().SetObserver(nullptr);
    Platform().audio().SetListener(nullptr);
    SetDiagnosticListener(nullptr);
    Platform().headlessShell().SetListener(nullptr);
    Files().SetWriteListener(nullptr);
}

bool ReplayRunner::Run(const std::vector<ReplayCommand>& commands,
                       const std::function<void(const std::string&)>& trace) {
    // The trace function is stored so that every listener's Trace call writes through it.
    m_state->trace = trace;
    for (const auto& command : commands) {
        // Checking before each command means anything after a close or crash is skipped.
        if (m_state->ended) {
            break;
        }
        if (!m_state->Execute(command)) {
            return false;
        }
    }
    return true;
}

bool ReplayRunner::Crashed() const {
    // True only when a "crash" command was executed.
    return m_state->crashed;
}

}  // namespace quibbo
