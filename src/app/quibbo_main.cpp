// quibbo [TITLE_DIR] [--data DIR]: plays one game title.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "base/file_layer.h"
#include "base/global_variables.h"
#include "flow/type_words.h"
#include "platform/openal_audio_device.h"
#include "platform/platform.h"
#include "platform/qt_form_window.h"
#include "platform/qt_frame_window.h"
#include "platform/qt_shell.h"
#include "platform/qt_text_painter.h"
#include "platform/qt_timer_service.h"
#include "program/game_program.h"

namespace fs = std::filesystem;

namespace {

// ParseArguments fills both fields, and missing ones are set to their defaults.
struct Arguments {
    fs::path title;
    fs::path data;
};

// The demo title installed beside the program, or in the source tree above a build folder.
fs::path DefaultTitle(const fs::path& programFolder) {
    // The candidates are tried in order: beside the program, one folder up, and under
    // share/quibbo. The first one that exists wins.
    for (const fs::path& candidate :
         {programFolder / "titles" / "zarnok", programFolder.parent_path() / "titles" / "zarnok",
          programFolder.parent_path() / "share" / "quibbo" / "titles" / "zarnok"}) {
        if (fs::is_directory(candidate)) {
            return candidate;
        }
    }
    // When no candidate exists, the first one is returned anyway, so main reports the path it
    // looked for.
    return programFolder / "titles" / "zarnok";
}

// At most one title is accepted, plus any number of "--data DIR" pairs, where the last one wins.
// Another option, a second title or a trailing "--data" fails; for example "quibbo a b" returns
// false.
bool ParseArguments(const QStringList& args, const fs::path& programFolder, Arguments& parsed) {
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == "--data" && i + 1 < args.size()) {
            parsed.data = args[++i].toStdString();
        } else if (!args[i].startsWith("--") && parsed.title.empty()) {
            parsed.title = args[i].toStdString();
        } else {
            return false;
        }
    }
    if (parsed.title.empty()) {
        parsed.title = DefaultTitle(programFolder);
    }
    if (parsed.data.empty()) {
        // The default data folder is derived from the chosen title.
        parsed.data = quibbo::FileLayer::DefaultPlayerFolder(parsed.title);
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    quibbo::InstallTypeWords();
    QApplication app(argc, argv);
    Arguments arguments;
    const fs::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    if (!ParseArguments(QCoreApplication::arguments(), programFolder, arguments)) {
        std::fputs("usage: quibbo [TITLE_DIR] [--data DIR]\n", stderr);
        // Usage errors exit with 2 and a missing title exits with 1.
        return 2;
    }
    if (!fs::is_directory(arguments.title)) {
        std::fprintf(stderr, "quibbo: there is no game title at %s\n",
                     arguments.title.string().c_str());
        return 1;
    }

    // These services are locals in main and are declared before the program, so they outlive it.
    quibbo::QtTimerService timers;
    quibbo::QtShell shell;
    quibbo::Platform().Install(timers, shell);
    const auto audio = quibbo::OpenAudioDevice();
    quibbo::Platform().InstallAudio(*audio);
    // Seeding from the clock in whole seconds gives each launch different draws.
    quibbo::Platform().random().SetBaseSeed(static_cast<std::uint32_t>(std::time(nullptr)));
    // The file layer must be installed before g_strAppPath is read from it.
    quibbo::InstallFileLayer(std::make_unique<quibbo::FileLayer>(arguments.title, arguments.data));
    quibbo::g_strAppPath = quibbo::Files().AppPath();

    quibbo::QtWindowService windows;
    quibbo::Platform().InstallWindows(windows);
    quibbo::QtTextPainter text;
    quibbo::Platform().InstallText(text);
    // The program ends when it says so (the launcher, the game's shutdown), not
    // when its windows happen to be hidden between the launcher and the game.
    QApplication::setQuitOnLastWindowClosed(false);

    quibbo::QtFrameWindow mainWindow;
    mainWindow.setWindowTitle("Zarnok");
    mainWindow.setCursor(Qt::BlankCursor);  // the game draws its own cursor
    shell.SetParentWindow(&mainWindow);

    quibbo::GameProgram program;
    program.SetMainWindow(mainWindow);
    // The quit is posted to the event loop, so it runs after the game's own call has returned.
    program.SetEndHandler([] { QTimer::singleShot(0, [] { QApplication::quit(); }); });
    mainWindow.SetMouseListener([&program](quibbo::MouseAction action, quibbo::Point at) {
        switch (action) {
            case quibbo::MouseAction::Down:
                program.MouseDown(at.x, at.y);
                break;
            case quibbo::MouseAction::Move:
                program.MouseMove(at.x, at.y);
                break;
            case quibbo::MouseAction::Up:
                program.MouseUp();
                break;
        }
    });
    mainWindow.SetKeyListener([&program](int code) { program.KeyPress(code); });
    mainWindow.SetCloseListener([&program] { program.ShutDownGame(); });
    QObject::connect(&app, &QGuiApplication::applicationStateChanged,
                     [&program](Qt::ApplicationState state) {
                         // Activation changes are only passed on while a game is running.
                         if (program.GameRunning()) {
                             program.Activate(state == Qt::ApplicationActive);
                         }
                     });
    // The loading window paints while the game loads in one go.
    program.SetProgressTick([] { QCoreApplication::processEvents(); });

    // Open runs from inside the event loop, once exec has started.
    QTimer::singleShot(0, [&program] { program.Open(); });
    const int status = QApplication::exec();
    // If the loop ended with the game still running, it is shut down here before the program is
    // destroyed.
    if (program.GameRunning()) {
        program.ShutDownGame();
    }
    return status;
}
