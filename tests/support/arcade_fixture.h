/*
 * Builds on ObjectFixture to lay out a subgame in the temporary install and create it for arcade
 * play-area tests. SetUp writes assets that every test shares: a cell picture, four sound files
 * with their records, and a two-state cell state file, and it installs an audio listener.
 * WriteCellData adds the frames, animation and data files for one cell size, and MakeArea writes
 * the screen, its buttons and the play area, then creates the screen with `log` as its parent.
 * Each write is followed by UseLayer, since the file layer only sees files present when it was
 * made. TearDown turns off and releases the screen before ObjectFixture's teardown.
 */
#pragma once
// A subgame screen "game" in temporary space holding one play area "area" and
// the buttons "Play1" and "replay" (hidden until shown), with cell data files
// in Info/game/ whose cells are plain rectangles of a given size. The screen's
// messages to its parent go to `log`; every sound started is kept in `sounds`.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arcade/play_area.h"
#include "object/object_factory.h"
#include "platform/audio_file_writer.h"
#include "support/message_log.h"
#include "support/object_fixture.h"

namespace quibbo::testing {

struct CellSize {
    int width = 20;
    int height = 20;
};

class ArcadeFixture : public ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        // A single 200 by 200 picture serves every cell size; the frames of each size cut from it.
        WritePicture("Info/Pics/cell.bmp", 200, 200, RGB(40, 160, 90));
        const auto tone = install.path() / "Info" / "Sounds" / "blip.wma";
        std::filesystem::create_directories(tone.parent_path());
        std::string error;
        // One short tone is encoded once and reused for all four sounds.
        ASSERT_TRUE(WriteAudioFile(tone.string(), MakeTone(0.05, 660), AudioFileKind::WmaV2, error))
            << error;
        std::string records;
        // Four records of four lines each: a name, a path, "noloop" and "nothing".
        for (const char* sound : {"hit", "owww", "bounce", "fire"}) {
            records +=
                std::string(sound) + "\n\\Info\\Sounds\\" + sound + ".wav\nnoloop\nnothing\n";
            if (std::string(sound) != "hit") {
                // The copies are made from `tone` inside the loop, so the rename to hit.wma must
                // come after it.
                std::filesystem::copy_file(tone,
                                           tone.parent_path() / (std::string(sound) + ".wma"));
            }
        }
        std::filesystem::rename(tone, tone.parent_path() / "hit.wma");
        install.Write("Info/Cells/sounds.txt", Lines(records));
        // Two states, "default" and "bad", each six lines long.
        install.Write("Info/Cells/states.txt",
                      Lines("default\nnothing\nshow\nnothing\nnothing\nnothing\n"
                            "bad\nnothing\nshow\nnothing\nnothing\nnothing"));
        platform.audio().SetListener([this](const AudioEvent& event) {
            if (event.kind == AudioEvent::Kind::Play) {
                // find_last_of returns npos when the path has no separator, and npos + 1 wraps to
                // 0, so the whole path is kept.
                sounds.push_back(event.path.substr(event.path.find_last_of("/\\") + 1));
            }
        });
        // Refreshes the file layer so it sees everything written above.
        UseLayer();
    }
    void TearDown() override {
        platform.audio().SetListener(nullptr);
        // Null when MakeArea was never called or failed to create the screen.
        if (screen) {
            screen->TurnOff();
            screen->Release(false);
        }
        ObjectFixture::TearDown();
    }

    // Info/game/<file>: a cell data file whose one frame is `size`.
    void WriteCellData(const std::string& file, CellSize size) {
        // Size 20 by 30 gives the folder "Info/Cells/20x30".
        const std::string frames =
            "Info/Cells/" + std::to_string(size.width) + "x" + std::to_string(size.height);
        install.Write(frames + "/frames.txt",
                      Lines("f\nnothing\n-1\n-1\n0\n0\n" + std::to_string(size.width) + "\n" +
                            std::to_string(size.height) + "\n"));
        // substr(4) drops "Info" and keeps "/Cells/20x30", which becomes "\Cells\20x30", so
        // "\Info" + folder reads "\Info\Cells\20x30".
        std::string folder = frames.substr(4);
        std::replace(folder.begin(), folder.end(), '/', '\\');
        install.Write(frames + "/animation.txt",
                      Lines("\\Info\\Pics\\cell.bmp\n\\Info\\" + folder +
                            "\\frames.txt\nshow\n100\nloop\nnothing\nf\nstatedone"));
        // Ties the shared state and sound files to this size's animation under the name `file`.
        install.Write("Info/game/" + file,
                      Lines("\\Info\\Cells\\states.txt\n\\Info\\" + folder +
                            "\\animation.txt\n\\Info\\Cells\\sounds.txt\nnothing\nnothing"));
        UseLayer();
    }

    // The screen and its play area of `typeWord`; `cellFile` is the text of
    // Info/game/Area/cells.txt (empty: the data file's sixth line is "nothing").
    template <typename Area>
    std::shared_ptr<Area> MakeArea(const std::string& typeWord, const std::string& cellFile = "") {
        install.Write("Info/game/header.txt",
                      Lines("subgame\ngame\n0\n0\n800\n600\n<CurrentDirectory>\\data.txt\n"
                            "<CurrentDirectory>\\children.txt\n"));
        install.Write("Info/game/data.txt",
                      Lines("\\Info\\game\\button.txt\nnothing\nnothing\nnothing\nnothing"));
        install.Write("Info/game/button.txt", Lines("default\nnothing\nnothing\nnothing\n\n"));
        // The area comes first; both buttons carry "visible_off", so they start hidden.
        install.Write("Info/game/children.txt",
                      Lines("<CurrentDirectory>\\Area\\header.txt\n"
                            "<CurrentDirectory>\\Play1.txt visible_off\n"
                            "<CurrentDirectory>\\replay.txt visible_off"));
        for (const char* button : {"Play1", "replay"}) {
            install.Write(std::string("Info/game/") + button + ".txt",
                          Lines(std::string("button\n") + button +
                                "\n0\n0\n10\n10\n\\Info\\game\\data.txt\nnothing\n"));
        }
        install.Write("Info/game/Area/header.txt",
                      Lines(typeWord + "\narea\n0\n0\n800\n600\n<CurrentDirectory>\\data.txt\n"
                                       "nothing\nvisible_off xpos_33"));
        // The sixth line names cells.txt only when `cellFile` has text.
        install.Write(
            "Info/game/Area/data.txt",
            Lines("\\Info\\game\\button.txt\nnothing\nnothing\nnothing\nnothing\n" +
                  std::string(cellFile.empty() ? "nothing" : "<CurrentDirectory>\\cells.txt")));
        if (!cellFile.empty()) {
            install.Write("Info/game/Area/cells.txt", Lines(cellFile));
        }
        UseLayer();
        // `log` as parent collects the screen's messages for Ends.
        screen = CreateGameObject(HeaderPath("game"), nullptr, log);
        if (!screen) {
            // ADD_FAILURE rather than ASSERT_*, since gtest's fatal assertions only compile in
            // functions returning void.
            ADD_FAILURE() << "no screen";
            return nullptr;
        }
        // The cast yields null when "area" is missing or not an `Area`; EXPECT_TRUE records the
        // failure and the null is still returned.
        auto area = std::dynamic_pointer_cast<Area>(screen->Children().Get("area"));
        EXPECT_TRUE(area);
        return area;
    }

    // Assumes the screen exists and has a child with this name.
    bool Shown(const char* button) { return screen->Children().Get(button)->Visible(); }
    // Calls UpdateGameData `ticks` times; zero or a negative count does nothing.
    void Tick(PlayArea& area, int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            area.UpdateGameData();
        }
    }
    // The messages that reached the screen's parent, "subgame_won" and the like.
    const std::vector<std::string>& Ends() const { return log->messages; }

    GameObjectPtr screen;
    std::shared_ptr<MessageLog> log = std::make_shared<MessageLog>();
    // File names only, in the order the sounds were played.
    std::vector<std::string> sounds;
};

}  // namespace quibbo::testing
