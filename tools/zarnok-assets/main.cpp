// zarnok-assets TITLE_DIR SOUND_DIR
// Draws every picture of the demo title into TITLE_DIR (bitmaps, frames files,
// region files) and writes the synthesized music and effects as WAV files into
// SOUND_DIR, from which make-assets.sh encodes them.

#include <QGuiApplication>
#include <cstdio>

#include "art.h"
#include "sheet.h"
#include "synth.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zarnok-assets TITLE_DIR SOUND_DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    zarnok::SetTitleDir(QString::fromLocal8Bit(argv[1]));
    zarnok::MakeMascot();
    zarnok::MakeDoctor();
    zarnok::MakePatients();
    zarnok::MakeLabPatient();
    zarnok::MakeVisitor();
    zarnok::MakeToolPictures();
    zarnok::MakeIntro();
    zarnok::MakeHall();
    zarnok::MakeRooms();
    zarnok::MakeToolRoom();
    zarnok::MakeElevator();
    zarnok::MakeCursorLayer();
    zarnok::MakeCanvasStub();
    zarnok::MakeLab();
    zarnok::MakeDialogs();
    zarnok::MakeSounds(QString::fromLocal8Bit(argv[2]));
    return 0;
}
