// The whole program, played through quibbo-replay on the fixture title in
// tests/fixtures/mini (see make_mini_title.py for its layout and coordinates).

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/replay_fixture.h"

namespace quibbo {
namespace {

namespace fs = std::filesystem;

// Where things are on the fixture's screens.
constexpr const char* kIntroDoor = "400 430";
// Clickable points on the mini fixture's hall and rooms.
constexpr const char* kRoomDoor = "150 130";
constexpr const char* kGameDoor = "350 130";
constexpr const char* kLiftDoor = "550 130";
constexpr const char* kBackButton = "40 40";
constexpr const char* kWinButton = "400 280";
constexpr const char* kStopButton = "500 330";

class ReplayTest : public testing::ReplayFixture {
protected:
    // Every script runs on the shared mini fixture title.
    testing::Played Play(const std::string& script) { return ReplayFixture::Play("tests/fixtures/mini", script); }
};

TEST_F(ReplayTest, ScreensChangeAndTheToolTrayFollowsThem) {
    const testing::Played run = Play(std::string("start game\nwait 100\n") +
                         "click " + kIntroDoor + "\nwait 100\n" +
                         "click " + kRoomDoor + "\nwait 100\n" +
                         "click " + kBackButton + "\nwait 100\n" +
                         "click " + kLiftDoor + "\nwait 100\n" +
                         "click " + kBackButton + "\nwait 100\nclose\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // Picks each screen name out of the trace. The offset 8 is the length of " screen ".
    const std::vector<std::string> screens = [&] {
        std::vector<std::string> s;
        for (const auto& line : run.trace) {
            if (line.find(" screen ") != std::string::npos) {
                s.push_back(line.substr(line.find(" screen ") + 8));
            }
        }
        return s;
    }();
    EXPECT_EQ(screens, (std::vector<std::string>{"introscreen", "floor1hall1", "floor1room1",
                                                 "floor1hall1", "elevator", "floor1hall1"}));
    // Halls and rooms keep the tray; the elevator hands the hand cursor back.
    EXPECT_EQ(run.Count("msg cursor_hand"), 1);
    // Going back uses a screenprevious message, not a screen chosen by name.
    EXPECT_TRUE(run.Has("msg screenprevious"));
    EXPECT_EQ(run.Last(), "exit");
}

TEST_F(ReplayTest, AWonSubgameReturnsToTheHallAndTellsItsPatients) {
    // Wins the game behind the game door, then dumps the hall it returns to.
    const testing::Played run = Play(std::string("start game\nwait 100\nclick ") + kIntroDoor +
                         "\nwait 100\nclick " + kGameDoor + "\nwait 100\nclick " + kWinButton +
                         "\nwait 100\ndump " + DumpPath() + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    for (const char* line : {"msg subgame_game", "screen game", "msg subgame_won",
                             "msg subgamedone", "msg cs_floor1hall1", "screen floor1hall1"}) {
        EXPECT_TRUE(run.Has(line)) << line;
    }
    // The won subgame moved the stego patient on to better1 in the hall dump.
    EXPECT_NE(Dump().find("  stego patient better1 300 300 True"), std::string::npos) << Dump();
}

TEST_F(ReplayTest, TheSavedGameAndTheHelpFlagsCarryOverToTheNextRun) {
    const std::string dump = DumpPath();
    const std::string toHall = std::string("start game\nwait 100\nclick ") + kIntroDoor + "\n";
    // The first run takes the dump in the hall, wins the subgame, then clicks in the room before
    // closing. Its dump shows the doctor in the helpmedicalbook state.
    testing::Played first = Play(toHall + "wait 100\ndump " + dump + "\nclick " + kGameDoor +
                     "\nwait 100\nclick " + kWinButton + "\nwait 100\nclick " + kRoomDoor +
                     "\nwait 100\nclick 350 330\nwait 100\nclose\n");
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_NE(Dump().find("  doctor doctor helpmedicalbook"), std::string::npos) << Dump();
    // HelpSys.txt starts with a True line, and userdata.txt holds stego as better1.
    EXPECT_EQ(data.Read("HelpSys.txt").substr(0, 6), "True\r\n");
    EXPECT_NE(data.Read("userdata.txt").find("stego\r\nbetter1\r\n"), std::string::npos);
    // rex was waving when the game closed: the saved game keeps where it returns to.
    EXPECT_NE(data.Read("userdata.txt").find("rex\r\ndefault\r\n"), std::string::npos);

    // The second run loads the saved game. stego stays better1, and the doctor is back at default.
    testing::Played second = Play(toHall + "wait 100\ndump " + dump + "\nclose\n");
    ASSERT_EQ(second.status, 0) << second.errors;
    EXPECT_NE(Dump().find("  stego patient better1"), std::string::npos) << Dump();
    EXPECT_NE(Dump().find("  doctor doctor default"), std::string::npos) << Dump();
}

TEST_F(ReplayTest, TheCrashFlagIsOnDuringPlayAndOffAfterTheExitDialog) {
    const std::string copy = (work.path() / "copy").string();
    // The Escape before the game starts and the A key during play are expected to do nothing.
    // copydata snapshots the data folder mid-game, while GameRunning.txt is still On. The second
    // Escape opens the exit dialog, and the stop button ends the game.
    const testing::Played run = Play(std::string("key 27\nstart game\nwait 100\ncopydata ") + copy +
                         "\nkey 65\nkey 27\nwait 100\nclick " + kStopButton + "\nwait 100\nclick 1 1\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(work.Read("copy/GameRunning.txt"), "On\r\n");
    // After the exit dialog the live folder's flag reads Off, unlike the mid-game copy.
    EXPECT_EQ(data.Read("GameRunning.txt"), "Off\r\n");
    EXPECT_EQ(run.Count("msg exitondemand"), 1);  // the early Escape and the A did nothing
    EXPECT_TRUE(run.Has("msg exitgame"));
    EXPECT_EQ(run.Last(), "exit");
}

TEST_F(ReplayTest, NothingMovesInTheBackground) {
    const std::string dump = DumpPath();
    // The doctor's help notice is a half-second run-state.
    const testing::Played run = Play(std::string("start game\nwait 100\nactivate off\nclick ") + kIntroDoor +
                         "\nwait 2000\ndump " + dump + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(Dump().find("doctor doctor helpmedicalbook"), std::string::npos) << Dump();
    // The same steps with the window active: by the dump the run-state has ended and the doctor is
    // default.
    Play(std::string("start game\nwait 100\nclick ") + kIntroDoor + "\nwait 2000\ndump " + dump + "\n");
    EXPECT_NE(Dump().find("doctor doctor default"), std::string::npos) << Dump();
}

TEST_F(ReplayTest, ABrokenSavedGameIsKeptAsideAndTheGameStarts) {
    // A save that opens with two begin lines. The game moves it aside to userdata.txt.bad, reports
    // it as broken in the errors and starts at the intro screen.
    const std::string broken = "begin\r\nbegin\r\nfloor1hall1\r\ndefault\r\n0\r\n";
    std::ofstream(data.path() / "userdata.txt", std::ios::binary) << broken;
    const testing::Played run = Play("start game\nwait 100\nclose\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.Has("screen introscreen"));
    EXPECT_EQ(data.Read("userdata.txt.bad"), broken);
    EXPECT_NE(run.errors.find("is broken"), std::string::npos) << run.errors;
    // A fresh userdata.txt is written whole when the game closes.
    EXPECT_EQ(data.Read("userdata.txt").substr(0, 7), "begin\r\n");  // saved whole at the end
}

}  // namespace
}  // namespace quibbo
