// quibbo-replay TITLE_DIR SCRIPT [--trace FILE] [--data DIR]: plays a replay
// script against the whole program, headless, and writes what the game did.

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "flow/type_words.h"
#include "platform/qt_text_painter.h"
#include "replay/replay_runner.h"
#include "replay/replay_script.h"

namespace fs = std::filesystem;

int main(int argc, char* argv[]) {
    quibbo::InstallTypeWords();
    // No window ever shows; pictures still need Qt's image plug-ins.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    std::string runtimeFolder;
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        std::string pattern = (fs::temp_directory_path() / "quibbo-runtime-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            runtimeFolder = pattern;
            setenv("XDG_RUNTIME_DIR", runtimeFolder.c_str(), 1);
        }
    }
    QGuiApplication app(argc, argv);

    std::vector<std::string> positional;
    std::string traceFile;
    std::string dataFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--trace" || arg == "--data") && i + 1 < argc) {
            (arg == "--trace" ? traceFile : dataFolder) = argv[++i];
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) {
        std::fputs("usage: quibbo-replay TITLE_DIR SCRIPT [--trace FILE] [--data DIR]\n", stderr);
        return 2;
    }
    std::ifstream scriptFile(positional[1], std::ios::binary);
    if (!scriptFile) {
        std::fprintf(stderr, "quibbo-replay: cannot read %s\n", positional[1].c_str());
        return 2;
    }
    std::stringstream script;
    script << scriptFile.rdbuf();
    const auto commands = quibbo::ParseReplayScript(script.str(), positional[1]);
    if (!commands) {
        return 2;
    }

    // Without --data, the player's folder is a fresh one that goes at the end.
    bool temporaryData = false;
    if (dataFolder.empty()) {
        std::string pattern = (fs::temp_directory_path() / "quibbo-replay-XXXXXX").string();
        dataFolder = ::mkdtemp(pattern.data());
        temporaryData = true;
    }

    std::ofstream traceOut;
    if (!traceFile.empty()) {
        traceOut.open(traceFile, std::ios::binary);
    }
    std::ostream& trace = traceFile.empty() ? std::cout : traceOut;
    std::error_code error;
    const auto removeTemporaryFolders = [&] {
        if (temporaryData) {
            fs::remove_all(dataFolder, error);
        }
        if (!runtimeFolder.empty()) {
            fs::remove_all(runtimeFolder, error);
        }
    };
    bool ok = false;
    {
        // Dialogs show real fonts in window shots, as on the desktop.
        quibbo::QtTextPainter text;
        quibbo::ReplayRunner::Options options{fs::absolute(positional[0]),
                                              fs::absolute(dataFolder)};
        options.text = &text;
        quibbo::ReplayRunner runner(options);
        ok = runner.Run(*commands, [&trace](const std::string& line) {
            trace << line << '\n';
            trace.flush();
        });
        if (runner.Crashed()) {
            // The program died: no shutdown sequence, no file written after this.
            removeTemporaryFolders();
            std::_Exit(ok ? 0 : 1);
        }
    }
    removeTemporaryFolders();
    return ok ? 0 : 1;
}
