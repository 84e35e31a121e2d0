// The bobbing-cells game: its thirty cells, their drift, clicks, lives and ends.

#include "arcade/play_area_object_bob.h"

#include <gtest/gtest.h>

#include "arcade/cell_object_bobbler.h"
#include "platform/platform.h"
#include "support/arcade_fixture.h"

namespace quibbo {
namespace {

// The Bobbler tests share this fixture; each test gets its own cell data files, written before any
// area is made.
class BobblerTest : public testing::ArcadeFixture {
protected:
    // Good cells read gooddata.txt and are 30 wide, while bad cells read one of cell1data.txt to
    // cell6data.txt, which are 11 to 16 wide, so a bad cell's width minus 10 names its file: a
    // 14-wide cell came from cell4data.txt.
    void SetUp() override {
        ArcadeFixture::SetUp();
        // Each file its own size, so that a cell shows which file it came from.
        WriteCellData("gooddata.txt", {30, 30});
        for (int i = 1; i <= 6; ++i) {
            WriteCellData("cell" + std::to_string(i) + "data.txt", {10 + i, 10 + i});
        }
    }

    // TurnOn comes before startgame because the cells are made when the screen is turned on, and
    // the area stays stopped until the message arrives; the returned area is already playing.
    std::shared_ptr<PlayAreaObject_Bob> Start() {
        auto area = MakeArea<PlayAreaObject_Bob>("playareabobbler");
        screen->TurnOn();
        SendMessage(*area, "startgame", nullptr);
        return area;
    }

    // Every cell but the named ones out of the way, in a corner nobody clicks.
    static void Park(PlayArea& area, std::initializer_list<const char*> kept = {}) {
        // Parked cells sit at (700,500), and with widths of at most 30 they cover nothing near the
        // click points 105,105 and 305,105 used below; no test ticks after parking, so they do not
        // drift back.
        for (const auto& cell : area.CellObjects()) {
            if (std::none_of(kept.begin(), kept.end(),
                             [&](const char* name) { return cell->ObjectName() == name; })) {
                cell->Setxpos(700);
                cell->Setypos(500);
            }
        }
    }
    // Linear search by name, returning nullptr when no cell has that name; Place dereferences the
    // result unchecked, so its callers must name a cell that exists.
    static PlayArea::CellPtr Cell(PlayArea& area, const std::string& name) {
        for (const auto& cell : area.CellObjects()) {
            if (cell->ObjectName() == name) {
                return cell;
            }
        }
        return nullptr;
    }
    static void Place(PlayArea& area, const std::string& name, Int16 x, Int16 y) {
        Cell(area, name)->Setxpos(x);
        Cell(area, name)->Setypos(y);
    }
    // Sends the click through the same UpdateGameObject entry point that real mouse input uses, so
    // hit tests and lives follow the game's own rules.
    static void Click(PlayArea& area, Int16 x, Int16 y) {
        area.UpdateGameObject(x, y, "handmouseclick");
    }
};

// Cells are numbered from 1 in creation order, with odd numbers good and even numbers bad, and
// every one starts shown and on inside the 800 by 600 board.
TEST_F(BobblerTest, ThirtyCellsOfAlternateKindsFromTheirDataFiles) {
    auto area = Start();
    ASSERT_EQ(area->CellObjects().size(), 30u);
    EXPECT_EQ(area->CellsMade(), 30);
    std::vector<int> badFiles;
    for (int i = 1; i <= 30; ++i) {
        const auto& cell = area->CellObjects()[i - 1];
        EXPECT_EQ(cell->ObjectName(), "cell" + std::to_string(i));
        EXPECT_EQ(cell->ObjectType(), i % 2 ? "good" : "bad");
        EXPECT_TRUE(cell->Visible() && cell->ObjectOn());
        EXPECT_TRUE(0 <= cell->xpos() && cell->xpos() <= 800 && 0 <= cell->ypos() &&
                    cell->ypos() <= 600);
        if (i % 2 == 0) {
            // Only even-numbered cells land here, so the vector records, for cell2, cell4 and so
            // on up to cell30, which of the six bad data files each one read.
            badFiles.push_back(cell->width() - 10);
        } else {
            EXPECT_EQ(cell->width(), 30);
        }
    }
    // Fifteen entries, one for each bad cell; the first 6 agrees with cell2 being 16 wide in the
    // catch test below.
    EXPECT_EQ(badFiles, (std::vector<int>{6, 5, 4, 3, 2, 1, 6, 3, 4, 2, 6, 1, 6, 5, 2}));
}

// Each case makes one Update of a 20 by 20 cell. A turn sets a fixed speed rather than negating
// the old one: at x 0 with vx -4, vx becomes 10 and x becomes 10. At x 780 the right edge touches
// 800, so vx becomes -10 and x becomes 770, while x 779 (edge at 799) just moves to 783.
// Vertically the turn speed is 8: y 0 becomes 8, and y 580 becomes 572.
TEST_F(BobblerTest, ACellTurnsAtTheEdgesAndMovesByItsVelocity) {
    const struct {
        Int16 x, y, vx, vy;
        Int16 x2, y2, vx2, vy2;
    } cases[] = {
        {100, 100, 0, 3, 100, 103, 0, 3},  // no sideways speed: up and down only
        {0, 100, -4, 2, 10, 102, 10, 2},   // at the left edge
        {-5, 100, -4, 2, 5, 102, 10, 2},
        {780, 100, 4, 2, 770, 102, -10, 2},  // its right edge reaches 800
        {779, 100, 4, 2, 783, 102, 4, 2},
        {100, 0, 1, -5, 101, 8, 1, 8},      // the top
        {100, 580, 1, 5, 101, 572, 1, -8},  // its bottom reaches 600
    };
    for (const auto& c : cases) {
        // A fresh cell for each case, so no velocity carries over from the previous row.
        CellObject_Bobbler cell;
        cell.Setwidth(20);
        cell.Setheight(20);
        cell.Setxpos(c.x);
        cell.Setypos(c.y);
        cell.SetVelocity(c.vx, c.vy);
        cell.Update();
        EXPECT_EQ(cell.xpos(), c.x2) << c.x << "," << c.y;
        EXPECT_EQ(cell.ypos(), c.y2) << c.x << "," << c.y;
        EXPECT_EQ(cell.VelocityX(), c.vx2) << c.x << "," << c.y;
        EXPECT_EQ(cell.VelocityY(), c.vy2) << c.x << "," << c.y;
    }
}

// The game starts with 5 lives. Clicking inside bad cell2 (100 to 116) catches it: its state
// becomes bad, no life is lost, no cells are added and only the hit sound plays.
TEST_F(BobblerTest, ACatchIsFreeAndEveryOtherClickCostsALifeAndBringsBadCells) {
    auto area = Start();
    Park(*area, {"cell2", "cell1"});
    Place(*area, "cell2", 100, 100);  // bad, 16 wide
    Place(*area, "cell1", 300, 100);  // good, 30 wide
    Click(*area, 105, 105);
    EXPECT_EQ(Cell(*area, "cell2")->CurrentState(), "bad");
    EXPECT_EQ(area->Lives(), 5);
    EXPECT_EQ(area->CellObjects().size(), 30u);
    EXPECT_EQ(sounds, std::vector<std::string>{"hit.wma"});

    // Each wrong click costs one life and adds three bad cells, so the count runs 30, 33, 36, 39,
    // 42 while lives fall from 5 to 1.
    const struct {
        Int16 x, y;
        Int16 lives;
        std::size_t cells;
    } wrongClicks[] = {
        {105, 105, 4, 33},  // a caught cell again
        {305, 105, 3, 36},  // a good cell
        {305, 105, 2, 39},
        {305, 105, 1, 42},
    };
    for (const auto& c : wrongClicks) {
        Click(*area, c.x, c.y);
        EXPECT_EQ(area->Lives(), c.lives);
        ASSERT_EQ(area->CellObjects().size(), c.cells);
        // New cells are named from the running count, so the last one added after the first wrong
        // click is cell33.
        EXPECT_EQ(area->CellObjects().back()->ObjectName(), "cell" + std::to_string(c.cells));
        EXPECT_EQ(area->CellObjects().back()->ObjectType(), "bad");
        EXPECT_EQ(sounds.back(), "owww.wma");
        // Parking runs again because the three new cells may have landed on the click points.
        Park(*area, {"cell2", "cell1"});
    }
    // 42 made is 30 at the start plus 4 wrong clicks times 3.
    EXPECT_EQ(area->CellsMade(), 42);
    EXPECT_TRUE(Ends().empty());
    // This click takes lives from 1 to 0, and only then is the loss reported.
    Click(*area, 305, 105);  // the fifth wrong click
    EXPECT_EQ(Ends(), std::vector<std::string>{"subgame_lost"});
}

// Good cell1 (30 wide) and bad cell2 (16 wide) both cover 105,105, so one click catches cell2 and
// also counts as a wrong click on cell1: lives fall to 4 and three bad cells are added.
TEST_F(BobblerTest, OneClickOnOverlappingCellsCatchesOneAndCostsALifeForTheOther) {
    auto area = Start();
    Park(*area, {"cell1", "cell2"});
    Place(*area, "cell1", 100, 100);
    Place(*area, "cell2", 100, 100);
    Click(*area, 105, 105);
    EXPECT_EQ(Cell(*area, "cell2")->CurrentState(), "bad");
    EXPECT_EQ(area->Lives(), 4);
    EXPECT_EQ(area->CellObjects().size(), 33u);
}

// Every bad cell but cell30 is marked caught directly, so one tick shows that a single uncaught
// bad cell keeps the game going.
TEST_F(BobblerTest, CatchingTheLastBadCellWinsAtTheNextTick) {
    auto area = Start();
    Park(*area, {"cell30"});
    for (const auto& cell : area->CellObjects()) {
        if (cell->ObjectType() == "bad" && cell->ObjectName() != "cell30") {
            cell->ProcessState("bad");
        }
    }
    Tick(*area);
    EXPECT_TRUE(Ends().empty());
    Place(*area, "cell30", 100, 100);
    Click(*area, 105, 105);
    // The catch itself does not end the game; the check runs in the next tick. Play1 is hidden
    // first so the test can see the end show it again.
    EXPECT_TRUE(Ends().empty());
    screen->Children().Get("Play1")->SetVisible(false);
    Tick(*area);
    EXPECT_EQ(Ends(), std::vector<std::string>{"subgame_won"});
    EXPECT_TRUE(Shown("Play1"));  // the Bobbler's end is a full stop
    EXPECT_TRUE(area->CellObjects().empty());
}

// Three ticks let the cells drift first. Hiding every good cell, and only those, makes the next
// tick end the game lost even though no life was lost.
TEST_F(BobblerTest, TheGameIsLostWhenNoGoodCellIsLeftInSight) {
    auto area = Start();
    Tick(*area, 3);
    for (const auto& cell : area->CellObjects()) {
        cell->SetVisible(cell->ObjectType() == "bad");
    }
    Tick(*area);
    EXPECT_EQ(Ends(), std::vector<std::string>{"subgame_lost"});
}

// DecrementLife(4) takes lives from 5 to 1, so a single wrong click on good cell1 reaches 0 and
// loses the game, and the end clears every cell.
TEST_F(BobblerTest, LivesCarryOverAndNothingIsMadeAfterTheEnd) {
    auto area = Start();
    area->DecrementLife(4);
    Park(*area, {"cell1"});
    Place(*area, "cell1", 300, 100);
    Click(*area, 305, 105);
    EXPECT_EQ(Ends(), std::vector<std::string>{"subgame_lost"});
    EXPECT_TRUE(
        area->CellObjects().empty());  // fewer than 40 were made, yet none come after the end

    // Turning off and on again makes a new set of cells but keeps lives at 0, so the next wrong
    // click takes them to -1. The loss fires only on reaching 0, so Ends() still holds one entry,
    // yet the three bad cells are still added.
    screen->TurnOff();
    screen->TurnOn();
    SendMessage(*area, "startgame", nullptr);
    EXPECT_EQ(area->Lives(), 0);
    Park(*area, {"cell1"});
    Place(*area, "cell1", 300, 100);
    Click(*area, 305, 105);  // below 0: no longer lost by lives
    EXPECT_EQ(area->Lives(), -1);
    EXPECT_EQ(Ends().size(), 1u);
    EXPECT_EQ(area->CellObjects().size(), 33u);
}

TEST_F(BobblerTest, TheSameSeedAndClockMakeTheSameBoardWithCellsOfManySpeeds) {
    // Each call seeds the random source before the area exists, records every cell's place and
    // velocity, then turns off and releases the screen, so the second call builds its board from
    // nothing under the same seed.
    const auto board = [&] {
        Platform().random().SetBaseSeed(9);
        auto area = MakeArea<PlayAreaObject_Bob>("playareabobbler");
        screen->TurnOn();
        std::vector<std::array<int, 4>> cells;
        for (const auto& cell : area->CellObjects()) {
            // A reference dynamic_cast throws std::bad_cast if any cell in a Bobbler area is not a
            // CellObject_Bobbler.
            const auto& bobbler = dynamic_cast<CellObject_Bobbler&>(*cell);
            cells.push_back({cell->xpos(), cell->ypos(), bobbler.VelocityX(), bobbler.VelocityY()});
        }
        screen->TurnOff();
        screen->Release(false);
        return cells;
    };
    const auto first = board();
    EXPECT_EQ(board(), first);
    std::set<std::pair<int, int>> speeds;
    std::set<std::pair<int, int>> places;
    for (const auto& cell : first) {
        speeds.insert({cell[2], cell[3]});
        places.insert({cell[0], cell[1]});
    }
    // More than 10 distinct velocity pairs among 30 cells, and 30 distinct places, so each cell
    // draws its own values rather than sharing one draw.
    EXPECT_GT(speeds.size(), 10u);
    EXPECT_EQ(places.size(), 30u);
}

}  // namespace
}  // namespace quibbo
