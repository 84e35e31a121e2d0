// The puzzle played through quibbo-replay on the fixture title in
// tests/fixtures/lab (see make_lab_title.py for its layout and coordinates).

#include <gtest/gtest.h>

#include <string>

#include "support/replay_fixture.h"

namespace quibbo {
namespace {

// Screen points on the lab fixture that the scripts click and move to.
constexpr const char* kLPipeTool = "155 560";
constexpr const char* kCell2_3 = "230 250";
constexpr const char* kStart = "730 40";
constexpr const char* kReset = "650 40";

class PuzzleReplayTest : public testing::ReplayFixture {
protected:
    // Every script first starts the game and waits, so the screen with the puzzle is up before the
    // first click.
    testing::Played Play(const std::string& script) {
        return ReplayFixture::Play("tests/fixtures/lab", "start game\nwait 100\n" + script);
    }
};

TEST_F(PuzzleReplayTest, APipeDroppedFromThePieMenuLeadsTheLightIntoTheGoal) {
    // Picking the L-pipe tool sets its cursor. Dropping it on the cell removes the current tool
    // and brings back the hand cursor. Start then runs the light into the goal.
    const testing::Played run =
        Play(std::string("click ") + kLPipeTool + "\nmove " + kCell2_3 + "\nclick " + kCell2_3 +
             "\nclick " + kStart + "\nwait 3000\ndump " + DumpPath() + "\nclose\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.Has("cursor lpipe"));
    EXPECT_TRUE(run.Has("msg removeobj_currenttool"));
    EXPECT_TRUE(run.Has("cursor hand"));
    // Two highlight sounds and a single beep are what this run gives, and the test expects those
    // exact counts.
    EXPECT_EQ(run.Count("sound play Info/Screens/introscreen/Puzzle/highlight2.wma"), 2);
    EXPECT_EQ(run.Count("beep"), 1);
    for (const char* line :
         {"msg totype_patient_incrementstate", "msg totype_patient_rundoctorstate",
          "msg showobj_invention1", "msg hideobj_start"}) {
        EXPECT_TRUE(run.Has(line)) << line;
    }
    // The puzzle hid itself; its pieces follow it one level deeper, the light on the goal.
    const std::string dump = Dump();
    // Two more spaces of indent mark one level deeper in the dump. The light and the goal share
    // 411 234, and the start button is hidden.
    for (const char* line :
         {"  Puzzle1 puzzle default 0 0 False\n", "    puzzlepiece1 light light 411 234 True\n",
          "    puzzlepiece2 goal goal 411 234 True\n",
          "    puzzlepiece3 allobstacle allobstacle 219 426 True\n",
          "    puzzlepiece4 lpipe lpipe 219 234 True\n", "  start button default 700 20 False\n"}) {
        EXPECT_NE(dump.find(line), std::string::npos) << line << dump;
    }
}

TEST_F(PuzzleReplayTest, WithoutThePipeTheLightFallsOntoTheObstacleAndResetBringsItBack) {
    // Reset is dumped to its own file, so the first dump keeps where the light fell.
    const std::string afterReset = (work.path() / "reset.txt").string();
    const testing::Played run =
        Play(std::string("click ") + kStart + "\nwait 4000\ndump " + DumpPath() + "\nclick " +
             kReset + "\nwait 500\ndump " + afterReset + "\nclose\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.Count("beep"), 1);
    EXPECT_FALSE(run.Has("msg totype_patient_incrementstate"));
    // Without the pipe the light stops at 219 390. After Reset it is back at 219 90, and the
    // patient was never moved on.
    EXPECT_NE(Dump().find("    puzzlepiece1 light light 219 390 True\n"), std::string::npos)
        << Dump();
    EXPECT_NE(work.Read("reset.txt").find("    puzzlepiece1 light light 219 90 True\n"),
              std::string::npos)
        << work.Read("reset.txt");
}

}  // namespace
}  // namespace quibbo
