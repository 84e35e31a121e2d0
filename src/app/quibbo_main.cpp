// quibbo [TITLE_DIR] [--data DIR]: plays one game title.

#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "platform/qt_shell.h"
#include "platform/qt_timer_service.h"
#include "shell/file_layer.h"
#include "shell/global_variables.h"

namespace fs = std::filesystem;

namespace {

struct Arguments {
    fs::path title;
    fs::path data;
};

// The demo title installed beside the program, or in the source tree above a build folder.
fs::path DefaultTitle(const fs::path& programFolder) {
    for (const fs::path& candidate :
         {programFolder / "titles" / "zarnok", programFolder.parent_path() / "titles" / "zarnok",
          programFolder.parent_path() / "share" / "quibbo" / "titles" / "zarnok"}) {
        if (fs::is_directory(candidate)) {
            return candidate;
        }
    }
    return programFolder / "titles" / "zarnok";
}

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
        parsed.data = quibbo::FileLayer::DefaultPlayerFolder(parsed.title);
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Arguments arguments;
    const fs::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    if (!ParseArguments(QCoreApplication::arguments(), programFolder, arguments)) {
        std::fputs("usage: quibbo [TITLE_DIR] [--data DIR]\n", stderr);
        return 2;
    }
    if (!fs::is_directory(arguments.title)) {
        std::fprintf(stderr, "quibbo: there is no game title at %s\n",
                     arguments.title.string().c_str());
        return 1;
    }

    quibbo::QtTimerService timers;
    quibbo::QtShell shell;
    quibbo::Platform().Install(timers, shell);
    quibbo::InstallFileLayer(std::make_unique<quibbo::FileLayer>(arguments.title, arguments.data));
    quibbo::g_strAppPath = quibbo::Files().AppPath();

    QLabel window(QString("Quibbo\n\nThe game for %1 is not here yet.")
                      .arg(QString::fromStdString(arguments.title.filename().string())));
    window.setAlignment(Qt::AlignCenter);
    window.setFixedSize(800, 600);
    window.setWindowTitle(quibbo::kProgramTitle);
    window.show();
    return QApplication::exec();
}
