/*
 * Tests PuzzleObject through PuzzleFixture. It covers loading pieces onto the board, the 96
 * half-open cells, the easy variant and broken files. It then covers the pointer's paths: placing
 * a tool's piece, dragging with the hand and asking about pieces with the medical book. Reset, the
 * 100 ms run timer and passing other messages to the parent come last. Pieces are reached by
 * index, in file order, with placed pieces appended.
 */
#include "puzzle/puzzle_object.h"

#include <gtest/gtest.h>

#include "base/global_variables.h"
#include "object/global_objects.h"
#include "puzzle/puzzle_fixture.h"

namespace quibbo {
namespace {

using testing::CellX;
using testing::CellY;
using testing::PieceSpec;

class PuzzleObjectTest : public testing::PuzzleFixture {};

// Pieces are named puzzlepiece1, puzzlepiece2 in file order and start in a state named after their
// type. The light on column 2, row 3 lands at 219, 234.
TEST_F(PuzzleObjectTest, LoadingMakesTheFilePiecesInOrderOnTheirCells) {
    LoadPuzzle(
        {{.type = "light", .column = 2, .row = 3, .state = "blue", .vx = 10, .layers = {"blue"}},
         {.type = "goal", .column = 11, .row = 7, .subtype = "ordered"}});
    EXPECT_EQ(puzzle->OffsetX(), 75);
    EXPECT_EQ(puzzle->OffsetY(), 90);
    EXPECT_EQ(puzzle->HeaderLines().at(2), "8");
    ASSERT_EQ(puzzle->Pieces().size(), 2u);
    EXPECT_EQ(Piece(0)->ObjectName(), "puzzlepiece1");
    EXPECT_EQ(Piece(0)->ObjectType(), "light");
    EXPECT_EQ(Piece(0)->CurrentState(), "light");
    EXPECT_EQ(Piece(0)->xpos(), 219);
    EXPECT_EQ(Piece(0)->ypos(), 234);
    EXPECT_EQ(Piece(1)->ObjectName(), "puzzlepiece2");
    EXPECT_EQ(Piece(1)->xpos(), CellX(11));
    EXPECT_EQ(Piece(1)->ypos(), CellY(7));
    // The live record is a copy of the pristine one, less its type.
    EXPECT_EQ(Record(0).m_strName, "puzzlepiece1");
    EXPECT_EQ(Record(0).m_nVelocityX, 10);
    EXPECT_EQ(Layers(0), std::vector<std::string>{"blue"});
    EXPECT_EQ(Record(0).m_strType, "");
    EXPECT_EQ(puzzle->PieceRecords().at(0).m_strType, "light");
    EXPECT_EQ(puzzle->PieceRecords().at(1).m_strSubType, "ordered");
    EXPECT_TRUE(diagnostics.empty()) << diagnostics.front();
}

// Cells come in row order: cells[1] is the next column of row 0, and cells[95] is column 11, row
// 7. Cell 0 spans x 123 to 171 and holds 170; 171 belongs to cells[1].
TEST_F(PuzzleObjectTest, CellsAreHalfOpenAndBeginOneCellRightOfTheOffset) {
    LoadPuzzle({});
    const RegionList& cells = puzzle->Cells();
    ASSERT_EQ(cells.size(), 96u);
    EXPECT_EQ(cells[0].X1, 123);
    EXPECT_EQ(cells[0].Y1, 90);
    EXPECT_EQ(cells[0].X2, 171);
    EXPECT_EQ(cells[95].X1, CellX(11));
    EXPECT_EQ(cells[95].Y1, CellY(7));
    EXPECT_TRUE(cells[0].AreWeInRegion(170, 137));
    EXPECT_FALSE(cells[0].AreWeInRegion(171, 100));
    EXPECT_TRUE(cells[1].AreWeInRegion(171, 100));
}

// "nothing" and "Unused" both mean no puzzle file. The offsets stay 0, yet the first cell still
// starts one cell in, at x = 48.
TEST_F(PuzzleObjectTest, APuzzleWithoutAFileHasNoPiecesAndTheBoardAtTheOrigin) {
    for (const char* line : {"nothing", "Unused"}) {
        LoadPuzzleNaming(line);
        EXPECT_TRUE(puzzle->Pieces().empty());
        EXPECT_EQ(puzzle->OffsetX(), 0);
        EXPECT_EQ(puzzle->Cells().at(0).X1, 48);
        EXPECT_EQ(puzzle->Cells().at(0).Y1, 0);
    }
    EXPECT_TRUE(diagnostics.empty()) << diagnostics.front();
}

// With easy set, the InfoEasy file's single matter piece replaces the two-piece normal file.
TEST_F(PuzzleObjectTest, TheEasySettingReadsTheEasyVariant) {
    g_strDifficulty = "easy";
    LoadPuzzle({{.type = "light"}, {.type = "goal"}}, "Puzzle1", {{.type = "matter"}});
    ASSERT_EQ(puzzle->Pieces().size(), 1u);
    EXPECT_EQ(Piece(0)->ObjectType(), "matter");
}

// The header is 40 characters and the first piece 74, so cutting at 150 stops inside the second
// piece.
TEST_F(PuzzleObjectTest, ABrokenPuzzleFileLoadsWhatIsWholeAndSaysWhere) {
    install.Write("Info/Puzzles/Puzzle1.txt",
                  Lines(PuzzleText({{.type = "light"}, {.type = "goal"}}).substr(0, 150)));
    LoadPuzzleNaming("\\Info\\Puzzles\\<objectname>.txt");
    EXPECT_EQ(puzzle->Pieces().size(), 1u);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_NE(diagnostics[0].find("Puzzle1.txt:"), std::string::npos) << diagnostics[0];
}

// The pointer's paths through the puzzle: a piece tool, the hand, the book.
class PuzzleMouseTest : public testing::PuzzleFixture {
protected:
    // Pieces 1 and 2 share cell (4, 4), so a point there is over both.
    void SetUp() override {
        PuzzleFixture::SetUp();
        // A fixed light, a movable pipe, and a movable mirror on top of the pipe.
        LoadPuzzle({{.type = "light", .column = 0, .row = 0},
                    {.type = "lpipe", .column = 4, .row = 4, .movable = true},
                    {.type = "leftmirror", .column = 4, .row = 4, .movable = true}});
    }
    void Mouse(int x, int y, const std::string& action) {
        puzzle->UpdateGameObject(static_cast<Int16>(x), static_cast<Int16>(y), action);
    }
};

// Over with a tool word starts placing. The click puts the new piece's top-left on the cell under
// the pointer, makes it movable, adds its record, ends placing and tells the parent to remove the
// tool.
TEST_F(PuzzleMouseTest, APieceToolPlacesAPieceOnTheCellUnderThePointer) {
    Mouse(CellX(6) + 10, CellY(2) + 10, "spipemouseover");
    EXPECT_TRUE(puzzle->PlacingPiece());
    Mouse(CellX(6) + 20, CellY(2) + 30, "spipemouseclick");
    ASSERT_EQ(puzzle->Pieces().size(), 4u);
    const auto& placed = Piece(3);
    EXPECT_EQ(placed->ObjectName(), "puzzlepiece4");
    EXPECT_EQ(placed->ObjectType(), "spipe");
    EXPECT_EQ(placed->CurrentState(), "spipe");
    EXPECT_EQ(placed->xpos(), CellX(6));
    EXPECT_EQ(placed->ypos(), CellY(2));
    EXPECT_TRUE(Record(3).m_bMovable);
    EXPECT_EQ(Record(3).m_nXPos, CellX(6));
    EXPECT_EQ(puzzle->PieceRecords().size(), 4u);
    EXPECT_FALSE(puzzle->PlacingPiece());
    EXPECT_EQ(parent->messages, std::vector<std::string>{"removeobj_currenttool"});

    // Off the board the last cell found still counts; "cursor" leaves the type word.
    Mouse(CellX(1) + 1, CellY(5) + 1, "bluefiltercursormouseover");
    // The click at (5, 5) is off the board, so the cell found by the last over is used.
    Mouse(5, 5, "bluefiltercursormouseclick");
    EXPECT_EQ(Piece(4)->ObjectType(), "bluefilter");
    EXPECT_EQ(Piece(4)->xpos(), CellX(1));
    EXPECT_EQ(Piece(4)->ypos(), CellY(5));
}

// A word naming no piece type still starts placing. The click ends it, adding no piece and sending
// nothing.
TEST_F(PuzzleMouseTest, AToolThatIsNoPiecePlacesNothingAndStaysTheChilds) {
    Mouse(CellX(6) + 10, CellY(2) + 10, "stethoscopemouseover");
    ASSERT_TRUE(puzzle->PlacingPiece());
    Mouse(CellX(6) + 10, CellY(2) + 10, "stethoscopemouseclick");
    EXPECT_EQ(puzzle->Pieces().size(), 3u);
    EXPECT_FALSE(puzzle->PlacingPiece());
    EXPECT_TRUE(parent->messages.empty());
}

TEST_F(PuzzleMouseTest, TheHandDragsTheLastMovablePieceUnderThePointerToACell) {
    // Both movable pieces lie under the pointer: the later one is taken.
    Mouse(CellX(4) + 10, CellY(4) + 10, "handmouseclick");
    ASSERT_TRUE(puzzle->Dragging());
    EXPECT_EQ(puzzle->HeldPiece(), Piece(2));
    // While held, the piece follows the pointer exactly. The drop snaps it to the top-left of the
    // cell under the pointer.
    Mouse(333, 444, "handmouseover");
    EXPECT_EQ(Piece(2)->xpos(), 333);
    EXPECT_EQ(Piece(2)->ypos(), 444);
    Mouse(CellX(4) + 1, CellY(4) + 1, "handmouseclick");
    EXPECT_FALSE(puzzle->Dragging());
    EXPECT_EQ(Piece(2)->xpos(), CellX(4));

    const struct {
        const char* where;
        int pickX, pickY;  // the click that picks up
        int overX, overY;  // the pointer on its way
        int dropX, dropY;  // the click that drops
        int cellX, cellY;  // where the piece lands
    } drags[] = {
        {"onto an empty cell", CellX(4) + 1, CellY(4) + 1, 600, 300, CellX(7) + 47, CellY(1),
         CellX(7), CellY(1)},
        {"onto the pipe's cell", CellX(7) + 24, CellY(1) + 24, 600, 300, CellX(4) + 3, CellY(4) + 3,
         CellX(4), CellY(4)},
        {"onto the fixed light", CellX(4) + 24, CellY(4) + 24, 300, 300, CellX(0) + 5,
         CellY(0) + 40, CellX(0), CellY(0)},
        {"off the board: the last cell passed", CellX(0) + 24, CellY(0) + 24, CellX(2) + 1,
         CellY(2) + 1, 5, 5, CellX(2), CellY(2)},
    };
    // Each row picks piece 2 up where the last left it. CellX(7) + 47 is column 7's last pixel.
    // Occupied cells, even the fixed light's, still take the drop.
    for (const auto& d : drags) {
        Mouse(d.pickX, d.pickY, "handmouseclick");
        ASSERT_EQ(puzzle->HeldPiece(), Piece(2)) << d.where;
        Mouse(d.overX, d.overY, "handmouseover");
        Mouse(d.dropX, d.dropY, "handmouseclick");
        EXPECT_FALSE(puzzle->Dragging()) << d.where;
        EXPECT_EQ(Piece(2)->xpos(), d.cellX) << d.where;
        EXPECT_EQ(Piece(2)->ypos(), d.cellY) << d.where;
    }
    // The fixed light stays where it is.
    EXPECT_EQ(Piece(0)->xpos(), CellX(0));
    EXPECT_EQ(Piece(1)->xpos(), CellX(4));
}

// A new puzzle holds one piece at column -2, so x = 75 + 48 × (-1) = 27. No over reaches a cell,
// so the drop leaves the piece where the over put it.
TEST_F(PuzzleMouseTest, ADropBeforeThePointerWasEverOverTheBoardLeavesThePiece) {
    LoadPuzzle({{.type = "lpipe", .column = -2, .row = 0, .movable = true}});
    const int x = Piece(0)->xpos();
    Mouse(x + 10, CellY(0) + 10, "handmouseclick");
    ASSERT_TRUE(puzzle->Dragging());
    Mouse(20, 20, "handmouseover");
    Mouse(20, 20, "handmouseclick");
    EXPECT_FALSE(puzzle->Dragging());
    EXPECT_EQ(Piece(0)->xpos(), 20);
}

// Stands in for the global doctor, who answers "toobj_doctor_..." from anywhere.
class DoctorLog final : public GameObjectWrapper {
public:
    void HandleMessage(const std::string& message, IGameObject*, bool&, bool&) override {
        messages.push_back(message);
    }
    std::vector<std::string> messages;
};

// For each piece under the pointer, the book sends the parent "cursor_hand" and the doctor
// "runstate_info" plus the piece's type. It picks nothing up.
TEST_F(PuzzleMouseTest, TheMedicalBookAsksAboutEveryPieceUnderIt) {
    const auto doctor = std::make_shared<DoctorLog>();
    doctor->SetObjectName("doctor");
    g_cGlobalObjects.Add("doctor", doctor);
    Mouse(CellX(4) + 10, CellY(4) + 10, "medicalbookmouseclick");
    EXPECT_EQ(parent->messages, (std::vector<std::string>{"cursor_hand", "cursor_hand"}));
    EXPECT_EQ(doctor->messages,
              (std::vector<std::string>{"runstate_infolpipe", "runstate_infoleftmirror"}));
    EXPECT_FALSE(puzzle->Dragging());
    Mouse(CellX(4) + 10, CellY(4) + 10, "medicalbookmouseover");
    EXPECT_FALSE(puzzle->PlacingPiece());
}

// TurnOn drops a held piece but keeps a tool being placed; "resetpuzzle" ends the placing.
TEST_F(PuzzleMouseTest, TurningOnClearsDraggingButNotPlacing) {
    Mouse(CellX(4) + 10, CellY(4) + 10, "handmouseclick");
    puzzle->TurnOn();
    EXPECT_FALSE(puzzle->Dragging());
    Mouse(CellX(4) + 10, CellY(4) + 10, "lpipemouseover");
    puzzle->TurnOn();
    EXPECT_TRUE(puzzle->PlacingPiece());
    Send("resetpuzzle");
    EXPECT_FALSE(puzzle->PlacingPiece());
}

// After twenty ticks, the light has left its cell with no layers and the matter is liquid. Reset
// stops the timer and restores the light's and matter's position, velocity, layers and state, but
// the moved pipe stays put.
TEST_F(PuzzleObjectTest, ResetBringsBackTheLightAndMatterAndLeavesTheRest) {
    LoadPuzzle(
        {{.type = "light", .column = 0, .row = 1, .state = "blue", .vx = 10, .layers = {"blue"}},
         {.type = "bluefilter", .column = 2, .row = 1},
         {.type = "matter", .column = 0, .row = 5, .state = "solid", .vx = 10},
         {.type = "solidtoliquidpipe", .column = 1, .row = 5},
         {.type = "lpipe", .column = 8, .row = 7, .movable = true}});
    Run(20);
    ASSERT_NE(Piece(0)->xpos(), CellX(0));
    ASSERT_TRUE(Layers(0).empty());
    ASSERT_EQ(Record(2).m_strState, "liquid");
    Piece(4)->Setxpos(CellX(3));  // as a drag would
    Send("resetpuzzle");
    EXPECT_EQ(puzzle->PuzzleUpdateTimerID(), 0);
    EXPECT_EQ(Piece(0)->xpos(), CellX(0));
    EXPECT_EQ(Piece(0)->ypos(), CellY(1));
    EXPECT_EQ(Record(0).m_nVelocityX, 10);
    EXPECT_EQ(Layers(0), std::vector<std::string>{"blue"});
    EXPECT_EQ(Record(2).m_strState, "solid");
    EXPECT_EQ(Piece(2)->xpos(), CellX(0));
    EXPECT_EQ(Piece(4)->xpos(), CellX(3));
}

// With vx 10, the light moves 10 pixels a tick: at 99 ms it is still at 123, and at 100 ms it
// reaches 133. Restarting replaces the old timer, so one stays active.
TEST_F(PuzzleObjectTest, TheRunTicksEveryTenthOfASecondUntilStopped) {
    LoadPuzzle({{.type = "light", .column = 0, .row = 0, .vx = 10}});
    Send("startpuzzle");
    const TimerId first = puzzle->PuzzleUpdateTimerID();
    ASSERT_NE(first, 0);
    platform.clock().Advance(99);
    EXPECT_EQ(Piece(0)->xpos(), 123);
    platform.clock().Advance(1);
    EXPECT_EQ(Piece(0)->xpos(), 133);
    // Starting again restarts the timer under a new id.
    Send("startpuzzle");
    EXPECT_NE(puzzle->PuzzleUpdateTimerID(), first);
    platform.clock().Advance(200);
    EXPECT_EQ(Piece(0)->xpos(), 153);
    EXPECT_EQ(platform.clock().ActiveTimerCount(), 1u);
    // "stoppuzzle", and turning off, end it.
    Send("stoppuzzle");
    EXPECT_EQ(puzzle->PuzzleUpdateTimerID(), 0);
    platform.clock().Advance(500);
    EXPECT_EQ(Piece(0)->xpos(), 153);
    Send("startpuzzle");
    puzzle->TurnOff();
    EXPECT_EQ(puzzle->PuzzleUpdateTimerID(), 0);
    EXPECT_EQ(platform.clock().ActiveTimerCount(), 0u);
}

// Messages the puzzle does not handle reach the parent unchanged and in order.
TEST_F(PuzzleObjectTest, OtherMessagesGoToThePlainObject) {
    LoadPuzzle({});
    Send("hideobj_nobody_x");
    Send("cs_floor1hall1");
    EXPECT_EQ(parent->messages, (std::vector<std::string>{"hideobj_nobody_x", "cs_floor1hall1"}));
}

}  // namespace
}  // namespace quibbo
