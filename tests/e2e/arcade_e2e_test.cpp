// The three arcade games played through quibbo-replay on the fixture title in
// tests/fixtures/arcade (see make_arcade_title.py for its layout), each to its
// end and back to the hall.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/replay_fixture.h"

namespace quibbo {
namespace {

constexpr const char* kIntoTheHall = "start game\nwait 100\nclick 400 430\nwait 100\n";
constexpr const char* kPlayButton = "400 530";

class ArcadeReplayTest : public testing::ReplayFixture {
protected:
    testing::Played Play(const std::string& script) {
        return ReplayFixture::Play("tests/fixtures/arcade", script);
    }

    // Into a game through its door in the hall, and its Play button pressed.
    static std::string Enter(const char* door) {
        return std::string(kIntoTheHall) + "click " + door + "\nwait 100\nclick " + kPlayButton +
               "\n";
    }

    // The trace from the game's end on: the end, then the hall again.
    static void ExpectBackInTheHallAfter(const testing::Played& run, const std::string& end) {
        const auto at = std::find_if(
            run.trace.begin(), run.trace.end(),
            [&](const std::string& line) { return testing::Played::Event(line) == "msg " + end; });
        ASSERT_NE(at, run.trace.end()) << end;
        EXPECT_EQ(run.Count("msg " + end), 1);
        EXPECT_NE(std::find_if(at, run.trace.end(),
                               [](const std::string& line) {
                                   return testing::Played::Event(line) == "screen floor1hall1";
                               }),
                  run.trace.end());
    }
};

// Where to click each uncaught bad cell of a dump: a point of its own, on no other cell.
std::vector<std::array<int, 2>> BadCellClicks(const std::string& dump) {
    struct Cell {
        int x, y;
        bool bad;
    };
    std::vector<Cell> cells;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name, type, state;
        int x = 0, y = 0;
        words >> name >> type >> state >> x >> y;
        if (name.rfind("cell", 0) == 0 && type == "bad") {
            cells.push_back({x, y, true});
        }
    }
    const auto on = [](const Cell& c, int x, int y) {
        return c.x < x && x < c.x + 30 && c.y < y && y < c.y + 30;
    };
    std::vector<std::array<int, 2>> clicks;
    for (const Cell& cell : cells) {
        for (int p = 0; p < 29 * 29; ++p) {
            const int x = cell.x + 1 + p % 29;
            const int y = cell.y + 1 + p / 29;
            const bool alone = std::none_of(cells.begin(), cells.end(), [&](const Cell& other) {
                return &other != &cell && on(other, x, y);
            });
            if (alone && 0 <= x && x < 800 && 0 <= y && y < 600) {
                clicks.push_back({x, y});
                break;
            }
        }
    }
    return clicks;
}

TEST_F(ArcadeReplayTest, CatchingEveryBadCellWinsTheBobblerAndCuresThePatient) {
    const std::string start = "seed 5\n" + Enter("150 130") + "wait 300\n";
    ASSERT_EQ(Play(start + "dump " + DumpPath() + "\nclose\n").status, 0);
    const auto clicks = BadCellClicks(Dump());
    ASSERT_EQ(clicks.size(), 15u) << Dump();
    std::string script = start;
    for (const auto& [x, y] : clicks) {
        script += "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    const testing::Played run = Play(script + "wait 200\ndump " + DumpPath() + "\nclose\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.Count("sound play Info/Cells/hit.wma"), 15);
    EXPECT_FALSE(run.Has("sound play Info/Cells/owww.wma"));
    ExpectBackInTheHallAfter(run, "subgame_won");
    EXPECT_NE(Dump().find("stego patient better1"), std::string::npos) << Dump();
}

TEST_F(ArcadeReplayTest, ABallAndPaddleGameLeftAloneLosesThreeBalls) {
    // With this seed no brick stands in the ball's way down to the bottom.
    const testing::Played run =
        Play("seed 2\n" + Enter("350 130") +
             "wait 2000\nclick 400 430\nwait 2000\nclick 400 430\nwait 2000\nclose\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.Count("msg hideobj_replay"), 2);
    EXPECT_EQ(run.Count("sound play Info/Cells/hit.wma"), 3);
    ExpectBackInTheHallAfter(run, "subgame_lost");
}

TEST_F(ArcadeReplayTest, AShotAtTheEnemyWinsTheShooterAndTheSameScriptPlaysTheSameGame) {
    // The cannon moves aside; the shot leaves from where the pointer clicks.
    const std::string script =
        Enter("550 130") + "wait 400\nmove 750 300\nwait 100\nclick 400 300\nwait 5000\nclose\n";
    const testing::Played run = Play(script);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.Count("sound play Info/Cells/fire.wma"), 1);
    EXPECT_TRUE(run.Has("sound play Info/Cells/hit.wma"));
    ExpectBackInTheHallAfter(run, "subgame_won");
    std::filesystem::remove_all(data.path());  // as the first run found it
    std::filesystem::create_directories(data.path());
    EXPECT_EQ(Play(script).trace, run.trace);
}

TEST_F(ArcadeReplayTest, AGameWithMissingCellFilesNamesThemAndIsLost) {
    const testing::Played run = Play(Enter("150 330") + "wait 200\nclose\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(
        run.Has("problem info/brokengame/cell6data.txt: the cell data file of the play "
                "area \"area\" is not there; its cells are left out"))
        << run.errors;
    ExpectBackInTheHallAfter(run, "subgame_lost");
}

}  // namespace
}  // namespace quibbo
