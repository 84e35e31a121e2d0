#include "replay/replay_runner.h"

#include <fstream>

#include "base/diagnostics.h"
#include "base/file_layer.h"
#include "base/global_variables.h"
#include "base/vb_math.h"
#include "base/vb_text.h"
#include "flow/game_logic_layer.h"
#include "platform/headless_frame_display.h"
#include "platform/picture_file.h"
#include "platform/platform.h"
#include "program/game_program.h"
#include "program/settings.h"
#include "replay/object_dump.h"

namespace quibbo {

namespace fs = std::filesystem;

namespace {

// A content path with the install folder in front, as the trace shows it:
// relative to the install folder, with forward slashes.
std::string TracePath(const std::string& path) {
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
    if (g_strAppPath.empty()) {
        return text;
    }
    for (const char separator : {'/', '\\'}) {
        const std::string folder = g_strAppPath + separator;
        for (std::size_t at; (at = text.find(folder)) != std::string::npos;) {
            text.erase(at, folder.size());
        }
    }
    return text;
}

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

}  // namespace

struct ReplayRunner::State : LogicLayerObserver {
    Options options;
    HeadlessFrameDisplay display;
    GameProgram program;
    std::function<void(const std::string&)> trace;
    std::string lastCursor;
    bool started = false;
    bool ended = false;

    void Trace(const std::string& text) {
        if (trace) {
            trace(std::to_string(Platform().timers().NowMs()) + " " + text);
        }
    }

    void OnMessage(const std::string& message) override { Trace("msg " + message); }
    void OnScreenChanged(const std::string& name) override { Trace("screen " + name); }
    void OnCursorChanged(const std::string& name) override {
        if (name != lastCursor) {
            lastCursor = name;
            Trace("cursor " + name);
        }
    }

    fs::path Resolve(const std::string& path) const {
        const fs::path given(path);
        return given.is_absolute() ? given : options.workingFolder / given;
    }

    bool Point(const ReplayCommand& c, int& x, int& y) const {
        const auto px = ParseDecimal(c.words[0]);
        const auto py = ParseDecimal(c.words[1]);
        if (!px || !py) {
            ReportProblem("replay line " + std::to_string(c.line) + ": \"" + c.verb +
                          "\" needs two numbers");
            return false;
        }
        x = static_cast<int>(Int(*px));
        y = static_cast<int>(Int(*py));
        return true;
    }

    bool NotAvailable(const ReplayCommand& c) {
        ReportProblem("replay line " + std::to_string(c.line) + ": \"" + c.verb +
                      "\" is not available yet: the dialogs it drives are not built");
        return true;
    }

    bool Start(const ReplayCommand& c) {
        if (started) {
            ReportProblem("replay line " + std::to_string(c.line) + ": the game was started already");
            return false;
        }
        started = true;
        program.OpenStartUpWindow();
        if (EqualsNoCase(c.words[0], "launcher") && GameProgram::LastGameCrashed() && !g_bSafeMode) {
            ReportProblem("the safe-mode question is not available yet; starting the game");
        }
        if (!AgeQuestionAnswered()) {
            ReportProblem("the age question is not available yet; starting the game");
        }
        program.PlayGame(display);
        return true;
    }

    bool Execute(const ReplayCommand& c) {
        const std::string& verb = c.verb;
        int x = 0;
        int y = 0;
        if (EqualsNoCase(verb, "seed")) {
            const auto seed = ParseDecimal(c.words[0]);
            Platform().random().SetBaseSeed(static_cast<std::uint32_t>(seed.value_or(1)));
        } else if (EqualsNoCase(verb, "start")) {
            return Start(c);
        } else if (EqualsNoCase(verb, "wait")) {
            const auto ms = ParseDecimal(c.words[0]);
            Platform().virtualClock().Advance(static_cast<std::int64_t>(ms.value_or(0)));
        } else if (EqualsNoCase(verb, "move")) {
            if (!Point(c, x, y)) {
                return false;
            }
            program.MouseMove(x, y);
        } else if (EqualsNoCase(verb, "down")) {
            if (!Point(c, x, y)) {
                return false;
            }
            program.MouseDown(x, y);
        } else if (EqualsNoCase(verb, "up")) {
            if (!Point(c, x, y)) {
                return false;
            }
            program.MouseUp();
        } else if (EqualsNoCase(verb, "click")) {
            if (!Point(c, x, y)) {
                return false;
            }
            program.MouseDown(x, y);
            program.MouseUp();
        } else if (EqualsNoCase(verb, "key")) {
            program.KeyPress(static_cast<int>(Val(c.words[0])));
        } else if (EqualsNoCase(verb, "activate")) {
            program.Activate(EqualsNoCase(c.words[0], "on"));
        } else if (EqualsNoCase(verb, "dialog") || EqualsNoCase(verb, "choose")) {
            return NotAvailable(c);
        } else if (EqualsNoCase(verb, "answer")) {
            Platform().headlessShell().QueueAnswer(c.rest);
        } else if (EqualsNoCase(verb, "openfile")) {
            std::string path = c.rest;
            if (path == "\"\"") {
                path.clear();
            }
            Platform().headlessShell().QueueOpenFile(path);
        } else if (EqualsNoCase(verb, "shot")) {
            return SavePngFile(Resolve(c.rest), display.Shown());
        } else if (EqualsNoCase(verb, "dump")) {
            return Dump(Resolve(c.rest));
        } else if (EqualsNoCase(verb, "copydata")) {
            return CopyData(Resolve(c.rest));
        } else if (EqualsNoCase(verb, "close")) {
            program.ShutDownGame();
        }
        return true;
    }

    bool Dump(const fs::path& file) const {
        std::string text;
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
        if (!out) {
            ReportProblem("cannot write the dump " + file.string());
            return false;
        }
        return true;
    }

    bool CopyData(const fs::path& target) const {
        std::error_code error;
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
};

ReplayRunner::ReplayRunner(Options options) : m_state(std::make_unique<State>()) {
    Platform().InstallHeadless();
    m_state->options = std::move(options);
    InstallFileLayer(std::make_unique<FileLayer>(m_state->options.title, m_state->options.data));
    g_strAppPath = Files().AppPath();
    g_bDirectDraw = false;
    State* state = m_state.get();
    Files().SetWriteListener([state](const std::string& path) { state->Trace("write " + path); });
    Platform().headlessShell().SetListener([state](const ShellCall& call) {
        if (call.kind == ShellCall::Kind::MessageBox) {
            state->Trace("msgbox " + OneLine(call.title) + " | " + OneLine(call.text));
        } else if (call.kind == ShellCall::Kind::Beep) {
            state->Trace("beep");
        }
    });
    SetDiagnosticListener([state](const std::string& text) {
        state->Trace("problem " + InstallRelative(text));
    });
    Platform().audio().SetListener([state](const AudioEvent& event) {
        state->Trace(std::string("sound ") + (event.kind == AudioEvent::Kind::Play ? "play " : "stop ") +
                     TracePath(event.path));
    });
    m_state->program.SetLogicLayerObserver(state);
    m_state->program.SetEndHandler([state] {
        state->ended = true;
        state->Trace("exit");
    });
}

ReplayRunner::~ReplayRunner() {
    m_state->program.SetEndHandler(nullptr);
    m_state->program.SetLogicLayerObserver(nullptr);
    if (m_state->program.GameRunning()) {
        m_state->program.ShutDownGame();
    }
    Platform().audio().SetListener(nullptr);
    SetDiagnosticListener(nullptr);
    Platform().headlessShell().SetListener(nullptr);
    Files().SetWriteListener(nullptr);
}

bool ReplayRunner::Run(const std::vector<ReplayCommand>& commands,
                       const std::function<void(const std::string&)>& trace) {
    m_state->trace = trace;
    for (const auto& command : commands) {
        if (m_state->ended) {
            break;
        }
        if (!m_state->Execute(command)) {
            return false;
        }
    }
    return true;
}

}  // namespace quibbo
