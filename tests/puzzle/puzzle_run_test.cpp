/*
 * Runs the puzzle subgame through the fixture. Each test loads a board of piece specs and advances
 * a number of ticks with Run. It then reads back positions, velocities, states and layers, the
 * beep and fireworks counts, the messages sent to the parent, and whether the puzzle update timer
 * is still set. The first test walks a table of piece types and states one tick at a time. Later
 * tests check order within a pass, layer matching at the goal, the win messages, clamping at the
 * 16-bit coordinate limits, and a run that never ends by itself.
 */
#include <gtest/gtest.h>

#include "base/diagnostics.h"
#include "puzzle/puzzle_fixture.h"
#include "puzzle/puzzle_rules.h"

namespace quibbo {
namespace {

using testing::CellX;
using testing::CellY;
using testing::PieceSpec;

// Adds nothing to the fixture; it groups these tests so they share LoadPuzzle, Run, Piece, Record,
// Layers, Beeps and Send, and the fireworks, parent and puzzle members.
class PuzzleRunTest : public testing::PuzzleFixture {};

// One tick on a board of two pieces: a fixed light or matter piece P that
// moves 2 pixels to the right onto the cell of a piece of type T.
TEST_F(PuzzleRunTest, EveryRowOfTheRuleTableActsOnThePieceItMeets) {
    // Pixel position of cell (3, 3), where both pieces start; every expected position in the table
    // is an offset from it, so qx + 2 means the light moved by its own vx of 2 and nothing sent it
    // elsewhere.
    const int qx = CellX(3);
    const int qy = CellY(3);
    // beeps counts the beeps in the single tick, running says whether the update timer is still
    // set afterwards, and fireworks counts the fireworks in that tick. For example, solidobstacle
    // on solid expects qx + 2, velocity 0, one beep and a stopped run, while the same piece on
    // liquid lets the light go on at vx 2 with no beep. Rows such as the blockers and
    // gastoliquidpipe on solid beep but keep running, so a beep alone does not end the run.
    const struct {
        const char* type;   // T
        const char* state;  // S before
        std::vector<std::string> layers;
        int x, y, vx, vy;   // P after the tick
        const char* after;  // S after
        std::vector<std::string> layersAfter;
        int beeps;
        bool running;
        int fireworks;
    } rows[] = {
        {"lpipe", "blue", {}, qx + 58, qy, 10, 0, "blue", {}, 0, true, 1},
        {"reverselpipe", "blue", {}, qx, qy + 58, 0, 10, "blue", {}, 0, true, 1},
        {"spipe", "blue", {}, qx, qy - 58, 0, -10, "blue", {}, 0, true, 1},
        {"leftmirror", "red", {}, qx + 58, qy, 10, 0, "red", {}, 0, true, 1},
        {"RightMirror", "red", {}, qx, qy + 58, 0, 10, "red", {}, 0, true, 1},
        {"solidtoliquidpipe", "solid", {}, qx + 50, qy, 2, 0, "liquid", {}, 0, true, 0},
        {"solidobstacle", "solid", {}, qx + 2, qy, 0, 0, "solid", {}, 1, false, 0},
        {"solidobstacle", "liquid", {}, qx + 2, qy, 2, 0, "liquid", {}, 0, true, 0},
        {"solidliquidobstacle", "liquid", {}, qx + 2, qy, 0, 0, "liquid", {}, 1, false, 0},
        {"solidliquidobstacle", "gas", {}, qx + 2, qy, 2, 0, "gas", {}, 0, true, 0},
        {"allobstacle", "gas", {}, qx + 2, qy, 0, 0, "gas", {}, 1, false, 0},
        {"solidtoliquidpipe", "gas", {}, qx + 2, qy, 0, 0, "gas", {}, 1, false, 0},
        {"liquidtogaspipe", "liquid", {}, qx + 50, qy, 2, 0, "gas", {}, 0, true, 0},
        {"liquidtogaspipe", "solid", {}, qx + 2, qy, 0, 0, "solid", {}, 1, false, 0},
        {"gastoliquidpipe", "gas", {}, qx + 2, qy, 2, 0, "liquid", {}, 0, true, 0},
        {"gastoliquidpipe", "solid", {}, qx + 2, qy, 0, 0, "solid", {}, 1, true, 0},
        {"liquidtosolidpipe", "liquid", {}, qx + 2, qy, 2, 0, "solid", {}, 0, true, 0},
        {"liquidtosolidpipe", "gas", {}, qx + 2, qy, 0, 0, "gas", {}, 1, true, 0},
        {"BlueBlocker", "blue", {}, qx + 2, qy, 2, 0, "blue", {}, 0, true, 0},
        {"BlueBlocker", "red", {}, qx + 2, qy, 0, 0, "red", {}, 1, true, 0},
        {"YellowBlocker", "blue", {}, qx + 2, qy, 0, 0, "blue", {}, 1, true, 0},
        {"RedBlocker", "yellow", {}, qx + 2, qy, 0, 0, "yellow", {}, 1, true, 0},
        {"AllBlocker", "red", {}, qx + 2, qy, 0, 0, "red", {}, 1, true, 0},
        {"obstaclerock", "solid", {}, qx + 2, qy, 0, 0, "solid", {}, 1, true, 0},
        {"BlueAdder", "red", {}, qx + 2, qy, 2, 0, "red", {}, 0, true, 0},
        {"goal", "red", {}, qx, qy, 0, 0, "red", {}, 1, false, 1},
        {"bluefilter", "blue", {"red", "Blue"}, qx + 2, qy, 2, 0, "blue", {"red"}, 0, true, 1},
        {"bluefilter", "blue", {"red"}, qx + 2, qy, 2, 0, "blue", {"red"}, 0, true, 0},
        {"bluefactory", "blue", {"red"}, qx + 2, qy, 2, 0, "blue", {"red", "blue"}, 0, true, 1},
        {"bluefactory", "blue", {"blue"}, qx + 2, qy, 2, 0, "blue", {"blue"}, 0, true, 0},
        {"wall", "solid", {}, qx + 2, qy, 2, 0, "solid", {}, 0, true, 0},
    };
    // Each row loads its own two-piece board, so the light is always piece 0 and the row's type is
    // piece 1.
    for (const auto& r : rows) {
        // Printed with every failed expectation to tell which row failed, for example
        // "solidobstacle on liquid".
        const std::string what = std::string(r.type) + " on " + r.state;
        // The light takes the row's state and starting layers and moves right at 2 pixels a tick;
        // the second piece sits on the same cell and is marked movable, so the first tick already
        // meets it.
        LoadPuzzle({{.type = "light",
                     .column = 3,
                     .row = 3,
                     .state = r.state,
                     .vx = 2,
                     .layers = r.layers},
                    {.type = r.type, .column = 3, .row = 3, .movable = true}});
        // Beeps are counted across the whole test, not per board, so this tick's beeps are the
        // difference from this snapshot.
        const int beepsBefore = Beeps();
        // fireworks is a fixture field shared by every row, so it is zeroed here to count only
        // this row's tick.
        fireworks = 0;
        Run(1);
        EXPECT_EQ(Piece(0)->xpos(), r.x) << what;
        EXPECT_EQ(Piece(0)->ypos(), r.y) << what;
        EXPECT_EQ(Record(0).m_nVelocityX, r.vx) << what;
        EXPECT_EQ(Record(0).m_nVelocityY, r.vy) << what;
        EXPECT_EQ(Record(0).m_strState, r.after) << what;
        EXPECT_EQ(Layers(0), r.layersAfter) << what;
        EXPECT_EQ(Beeps() - beepsBefore, r.beeps) << what;
        // A nonzero timer ID means the run is still going; the goal and obstacle rows expect the
        // tick to have cleared it.
        EXPECT_EQ(puzzle->PuzzleUpdateTimerID() != 0, r.running) << what;
        EXPECT_EQ(fireworks, r.fireworks) << what;
        // Called after every row, including rows whose tick already stopped the run, before the
        // next row loads its board.
        puzzle->TurnOff();
    }
}

// The blocker is listed after the pipe, so in the same pass it sees the light where the pipe put
// it: the light stops at CellY(2) - 10 with vertical velocity 0 and one beep, rather than going on
// at -10 as in the spipe row.
TEST_F(PuzzleRunTest, APlacedPieceActsAtOnceOnThePiecesThatFollowInThePass) {
    // The pipe sends the light up onto the blocker within the same tick.
    LoadPuzzle({{.type = "light", .column = 3, .row = 3, .state = "red", .vx = 2},
                {.type = "spipe", .column = 3, .row = 3, .movable = true},
                {.type = "AllBlocker", .column = 3, .row = 2, .movable = true}});
    Run(1);
    EXPECT_EQ(Piece(0)->ypos(), CellY(2) - 10);
    EXPECT_EQ(Record(0).m_nVelocityY, 0);
    EXPECT_EQ(Beeps(), 1);
}

// Once the goal, filter or factory has acted the pass ends, so the matter on the AllBlocker at (6,
// 6), listed after them, is not reached in this tick; of the three, only the goal beeps.
TEST_F(PuzzleRunTest, TheRowsThatEndTheTickLeaveTheOtherPiecesForTheNextOne) {
    for (const char* type : {"goal", "redfilter", "redfactory"}) {
        LoadPuzzle({{.type = "light", .column = 3, .row = 3, .state = "red", .vx = 2},
                    {.type = type, .column = 3, .row = 3, .movable = true},
                    {.type = "matter", .column = 6, .row = 6, .state = "solid", .vx = 2},
                    {.type = "AllBlocker", .column = 6, .row = 6, .movable = true}});
        const int beepsBefore = Beeps();
        Run(1);
        // Record(2) is the matter piece, the third spec on the board.
        EXPECT_EQ(Record(2).m_nVelocityX, 2) << type;  // not blocked in this tick
        EXPECT_EQ(Beeps() - beepsBefore, std::string(type) == "goal" ? 1 : 0) << type;
        puzzle->TurnOff();
    }
}

// LayersMatch takes the piece's record first and the goal's second, and the goal's subtype chooses
// the comparison. Without "ordered", the counts must agree and each piece layer must appear among
// the goal's, so a repeated blue still matches blue and red. With it, matched regardless of case,
// layers are compared position by position with case-insensitive names, so blue, red matches BLUE,
// red but not the reversed list. Two empty lists match.
TEST(PuzzleLayers, TheGoalTestsCountThenOrderOrMembership) {
    // Builds a record with one layer entry per name, holding the name in the first and third
    // fields and an empty second field; subtype stays empty unless given.
    const auto record = [](std::vector<std::string> names, std::string subtype = "") {
        PuzzlePieceMemento r;
        for (const auto& n : names) {
            r.m_ptrLayers.push_back({n, "", n});
        }
        r.m_strSubType = std::move(subtype);
        return r;
    };
    const struct {
        std::vector<std::string> piece, goal;
        const char* subtype;
        bool match;
    } cases[] = {
        {{"blue", "red"}, {"red", "blue"}, "", true},
        {{"blue", "red"}, {"red", "blue"}, "Ordered", false},
        {{"blue", "red"}, {"BLUE", "red"}, "ordered", true},
        {{"blue"}, {"blue", "red"}, "", false},
        {{"blue", "blue"}, {"blue", "red"}, "", true},  // membership only, as the rule says
        {{}, {}, "ordered", true},
        {{"red"}, {"blue"}, "", false},
    };
    for (const auto& c : cases) {
        // The failure message names the case by the piece's layer count and the goal's subtype.
        EXPECT_EQ(LayersMatch(record(c.piece), record(c.goal, c.subtype)), c.match)
            << c.piece.size() << " " << c.subtype;
    }
}

// The light starts one cell left of the goal at 10 pixels a tick, and after six ticks it has
// reached the goal and been matched.
TEST_F(PuzzleRunTest, AMatchAtTheGoalTellsTheGameAndReportsThePatientOncePerTurnOn) {
    const std::vector<PieceSpec> board = {
        {.type = "light", .column = 2, .row = 3, .state = "red", .vx = 10, .layers = {"red"}},
        {.type = "goal", .column = 3, .row = 3, .layers = {"red"}}};
    // The number after "Puzzle" in the name, here 3, is the one that appears in the invention3
    // messages.
    LoadPuzzle(board, "Puzzle3");
    Run(6);
    // Expected in this order for a first win: two messages to the patient, the invention shown
    // twice, the start object hidden, and fireworks on the invention.
    const std::vector<std::string> won = {"totype_patient_incrementstate",
                                          "totype_patient_rundoctorstate",
                                          "showobj_invention3",
                                          "showobj_invention3",
                                          "hideobj_start",
                                          "toobj_invention3_specialeffect_fireworks"};
    EXPECT_EQ(parent->messages, won);
    EXPECT_FALSE(puzzle->Visible());
    EXPECT_EQ(Piece(0)->xpos(), CellX(3));
    EXPECT_EQ(puzzle->PuzzleUpdateTimerID(), 0);
    EXPECT_EQ(fireworks, 1);

    // Won again without turning off and on: the patient is not told again.
    parent->messages.clear();
    // Resetting restarts the board without a TurnOff; on this second win only the first message,
    // the patient increment, is left out, and the rest repeat.
    Send("resetpuzzle");
    Run(6);
    EXPECT_EQ(parent->messages, std::vector<std::string>(won.begin() + 1, won.end()));
    parent->messages.clear();
    // TurnOff followed by TurnOn lets the next win send the full list again, patient increment
    // included.
    puzzle->TurnOff();
    puzzle->TurnOn();
    Send("resetpuzzle");
    Run(6);
    EXPECT_EQ(parent->messages, won);
}

// The goal wants red and blue but the light carries only red, so the counts differ and the match
// fails; even after 20 ticks the run stops on the goal with one beep, no messages, and the puzzle
// still visible.
TEST_F(PuzzleRunTest, NoMatchAtTheGoalEndsTheRunQuietly) {
    LoadPuzzle(
        {{.type = "light", .column = 2, .row = 3, .state = "red", .vx = 10, .layers = {"red"}},
         {.type = "goal", .column = 3, .row = 3, .layers = {"red", "blue"}}});
    Run(20);
    EXPECT_TRUE(parent->messages.empty());
    EXPECT_EQ(puzzle->PuzzleUpdateTimerID(), 0);
    EXPECT_EQ(Piece(0)->xpos(), CellX(3));
    EXPECT_EQ(Beeps(), 1);
    EXPECT_TRUE(puzzle->Visible());
}

// With no number in the name, a win still tells the patient and hides the start object, but the
// invention and fireworks messages are left out and a diagnostic names the puzzle.
TEST_F(PuzzleRunTest, APuzzleNameWithoutANumberStillWins) {
    LoadPuzzle({{.type = "light", .column = 2, .row = 3, .vx = 10},
                {.type = "goal", .column = 3, .row = 3}},
               "PuzzleLab");
    Run(6);
    EXPECT_EQ(parent->messages,
              (std::vector<std::string>{"totype_patient_incrementstate",
                                        "totype_patient_rundoctorstate", "hideobj_start"}));
    EXPECT_FALSE(puzzle->Visible());
    EXPECT_TRUE(DiagnosedAbout("\"PuzzleLab\" has no number after \"Puzzle\""));
}

// Five ticks of 30000 pixels carry every coordinate past the 16-bit range; they stop at 32767 and
// -32768 instead of wrapping, the run keeps going, and resetpuzzle still returns each piece to its
// starting cell.
TEST_F(PuzzleRunTest, ABeamLeavingTheBoardStopsAtTheEdgeOfTheNumbersAndResetStillWorks) {
    LoadPuzzle({{.type = "light", .column = 11, .row = 7, .vx = 30000, .vy = -30000},
                {.type = "matter", .column = 0, .row = 0, .state = "solid", .vx = -30000}});
    Run(5);
    EXPECT_EQ(Piece(0)->xpos(), 32767);
    EXPECT_EQ(Piece(0)->ypos(), -32768);
    EXPECT_EQ(Piece(1)->xpos(), -32768);
    EXPECT_NE(puzzle->PuzzleUpdateTimerID(), 0);
    Send("resetpuzzle");
    EXPECT_EQ(Piece(0)->xpos(), CellX(11));
    EXPECT_EQ(Piece(0)->ypos(), CellY(7));
    EXPECT_EQ(Piece(1)->xpos(), CellX(0));
}

TEST_F(PuzzleRunTest, ALightBouncingForEverKeepsEveryTickShortUntilStopped) {
    // Down from the first pipe onto the second, which sends it up again.
    LoadPuzzle({{.type = "light", .column = 5, .row = 1, .state = "blue", .vy = 10},
                {.type = "reverselpipe", .column = 5, .row = 2, .movable = true},
                {.type = "spipe", .column = 5, .row = 4, .movable = true}});
    // After 300 ticks the run is still going and the light stays between rows 1 and 4; each pipe
    // it meets adds a firework, so the count passes 20.
    Run(300);
    EXPECT_NE(puzzle->PuzzleUpdateTimerID(), 0);
    EXPECT_GE(Piece(0)->ypos(), CellY(1));
    EXPECT_LE(Piece(0)->ypos(), CellY(4));
    EXPECT_GT(fireworks, 20);
    // stoppuzzle halts the updates: a further 1000 ms on the platform clock leaves the light where
    // it was.
    Send("stoppuzzle");
    const Int16 y = Piece(0)->ypos();
    platform.clock().Advance(1000);
    EXPECT_EQ(Piece(0)->ypos(), y);
}

}  // namespace
}  // namespace quibbo
