// What the three games share: loading, the timer, the messages, the end of a
// game and a second TurnOn. The Bobbler stands in for all three where the
// rules are the same.

#include "arcade/play_area.h"

#include <gtest/gtest.h>

#include "arcade/play_area_object_bkr.h"
#include "arcade/play_area_object_bob.h"
#include "arcade/play_area_object_shtr.h"
#include "base/global_variables.h"
#include "support/arcade_fixture.h"

namespace quibbo {
namespace {

// Tests of the PlayArea rules that all three games share, mostly driven through a Bobbler because
// its cell files are simple to write.
class PlayAreaTest : public testing::ArcadeFixture {
protected:
    // A Bobbler whose thirty cells are whole, turned on with its screen.
    std::shared_ptr<PlayAreaObject_Bob> Bobbler(const std::string& cellFile = "") {
        // Every data file is 20 by 20, so good and bad cells have the same size; cellFile goes to
        // MakeArea unchanged, and an empty one gives the default.
        WriteCellData("gooddata.txt", {20, 20});
        for (int i = 1; i <= 6; ++i) {
            WriteCellData("cell" + std::to_string(i) + "data.txt", {20, 20});
        }
        auto area = MakeArea<PlayAreaObject_Bob>("playareabobbler", cellFile);
        screen->TurnOn();
        return area;
    }

    // Sends a message with no payload, the form that every message in these tests uses.
    static void Send(PlayArea& area, const std::string& message) {
        SendMessage(area, message, nullptr);
    }
};

// The shooter's cell file holds six lines: text, a 16-bit number, a 0/1 flag, the cell list path
// and two more. <CurrentDirectory> is resolved to the area's folder. 12.5.1 and 99999, which is
// above the 16-bit limit, both leave the number at 0 with a diagnostic naming cells.txt:2. A
// fourth line of nothing leaves the path empty, and a one-line file gives defaults and a
// line-count diagnostic.
TEST_F(PlayAreaTest, LoadsWithoutPreferencesAndReadsTheCellFile) {
    const struct {
        const char* text;
        const char* cellListEnd;  // how the resolved fourth line ends; "" for none
        Int16 number;
        bool flag;
        const char* diagnostic;
    } cases[] = {
        {"words\n12\n1\n<CurrentDirectory>\\list.txt\nx\ny", "Info\\game\\Area\\list.txt", 12, true,
         nullptr},
        {"words\n-3\n0\nnothing\nx\ny", "", -3, false, nullptr},
        {"words\n12.5.1\n1\n\\Info\\l.txt", "\\Info\\l.txt", 0, true, "cells.txt:2"},
        {"words\n99999\n1\n\\Info\\l.txt\nx\ny", "\\Info\\l.txt", 0, true, "cells.txt:2"},
        {"words", "", 0, false, "has 1 lines of six"},
    };
    for (const auto& c : cases) {
        diagnostics.clear();
        auto area = MakeArea<PlayAreaObject_Shtr>("playareashooter", c.text);
        ASSERT_TRUE(area) << c.text;
        EXPECT_TRUE(area->Visible());  // the header's "visible_off" is not applied
        EXPECT_EQ(area->xpos(), 0);
        const CellFileValues& values = area->CellFile();
        EXPECT_EQ(values.m_strText, "words");
        EXPECT_EQ(values.m_nNumber, c.number) << c.text;
        EXPECT_EQ(values.m_bFlag, c.flag) << c.text;
        EXPECT_TRUE(values.m_strCellListFile.ends_with(c.cellListEnd)) << values.m_strCellListFile;
        // ends_with("") is always true, so this line is what checks that an empty expectation
        // means the path really is empty.
        EXPECT_EQ(values.m_strCellListFile.empty(), std::string(c.cellListEnd).empty());
        if (c.diagnostic) {
            EXPECT_TRUE(DiagnosedAbout(c.diagnostic)) << c.text;
        } else {
            EXPECT_TRUE(diagnostics.empty()) << diagnostics.front();
        }
        // The screen is released and reset so the next case makes its own screen and area rather
        // than reusing the last one.
        screen->Release(false);
        screen.reset();
    }
}

// No cell files are written, so each game ends lost at its first tick, which makes the time of the
// end message measure the interval. Bobbler ticks every 75 whatever the difficulty and the blinker
// every 50; the shooter ticks every 50 on Hard, compared without regard to case, and every 60
// otherwise.
TEST_F(PlayAreaTest, EachGameTicksAtItsOwnIntervalOnTheEngineClock) {
    // Games without cells end lost at their first tick: the message shows when it came.
    const struct {
        const char* typeWord;
        const char* difficulty;
        int interval;
    } cases[] = {
        {"playareabobbler", "Easy", 75},   {"playareabobbler", "Hard", 75},
        {"playareablinker", "Normal", 50}, {"playareablinker", "Hard", 50},
        {"playareashooter", "Hard", 50},   {"playareashooter", "hard", 50},
        {"playareashooter", "Normal", 60}, {"playareashooter", "Easy", 60},
    };
    for (const auto& c : cases) {
        // The difficulty global is set before the area is made and turned on, and each case picks
        // up the value set for it.
        g_strDifficulty = c.difficulty;
        log->messages.clear();
        auto area = MakeArea<PlayArea>(c.typeWord);
        screen->TurnOn();
        Send(*area, "startgame");
        platform.clock().Advance(c.interval - 1);
        EXPECT_TRUE(Ends().empty()) << c.typeWord << " " << c.difficulty;
        platform.clock().Advance(1);
        EXPECT_EQ(Ends(), std::vector<std::string>{"subgame_lost"})
            << c.typeWord << " " << c.difficulty;
        screen->TurnOff();
        // TurnOff must leave no timer running, or the next case would see extra ticks.
        EXPECT_EQ(platform.clock().ActiveTimerCount(), 0u);
        screen->Release(false);
        screen.reset();
    }
}

// MakeArea replaces the fixture's screen, so the first screen and its log are kept aside, and a
// fresh log lets the two areas' messages be told apart. Both areas get timers with different ids,
// yet after 75 only the second reports an end.
TEST_F(PlayAreaTest, OnlyTheLatestPlayAreaOfAClassTicks) {
    auto first = MakeArea<PlayAreaObject_Bob>("playareabobbler");
    const GameObjectPtr firstScreen = screen;
    firstScreen->TurnOn();
    const auto firstLog = log;
    log = std::make_shared<testing::MessageLog>();
    auto second = MakeArea<PlayAreaObject_Bob>("playareabobbler");
    screen->TurnOn();
    Send(*first, "startgame");
    Send(*second, "startgame");
    EXPECT_NE(first->UpdateTimerID(), second->UpdateTimerID());
    platform.clock().Advance(75);
    EXPECT_TRUE(firstLog->messages.empty());
    EXPECT_EQ(Ends(), std::vector<std::string>{"subgame_lost"});
    firstScreen->TurnOff();
    firstScreen->Release(false);
}

// The area starts stopped with Play1 shown. The start message must be the whole word startgame, in
// any case, while a longer message that ends in stopgame still stops the game. Stopping hides
// every cell and shows Play1 again.
TEST_F(PlayAreaTest, StartAndStopShowAndHideTheCellsAndThePlayButton) {
    auto area = Bobbler();
    EXPECT_TRUE(area->Stopped());
    EXPECT_TRUE(Shown("Play1"));
    screen->Children().Get("Play1")->SetVisible(false);
    Send(*area, "startgame_now");  // only the whole message starts
    EXPECT_TRUE(area->Stopped());
    Send(*area, "STARTGAME");
    EXPECT_FALSE(area->Stopped());
    for (const auto& cell : area->CellObjects()) {
        EXPECT_TRUE(cell->Visible());
    }
    const Int16 x = area->CellObjects()[0]->xpos();
    Send(*area, "please_stopgame");
    EXPECT_TRUE(area->Stopped());
    EXPECT_TRUE(Shown("Play1"));
    for (const auto& cell : area->CellObjects()) {
        EXPECT_FALSE(cell->Visible());
    }
    platform.clock().Advance(300);
    // While stopped, 300 of clock time (four Bobbler intervals) moves nothing; after a restart,
    // one interval of 75 moves the first cell.
    EXPECT_EQ(area->CellObjects()[0]->xpos(), x);  // stopped: the ticks do nothing
    Send(*area, "startgame");
    platform.clock().Advance(75);
    EXPECT_NE(area->CellObjects()[0]->xpos(), x);
}

// The selection is the text after select, and when it is replaced, the cell named before the dash
// in the old selection (cell2 in cell2-x) is set back to default.
TEST_F(PlayAreaTest, SelectionsResetTheCellBeforeTheDashAndAcceptingTakesCellsOut) {
    auto area = Bobbler();
    const auto& cell2 = area->CellObjects()[1];
    cell2->ProcessState("bad");
    Send(*area, "selectcell2-x");
    EXPECT_EQ(area->Selection(), "cell2-x");
    EXPECT_EQ(cell2->CurrentState(), "bad");
    Send(*area, "reselect");  // the earlier selection names cell2: it is reset
    EXPECT_EQ(cell2->CurrentState(), "default");
    EXPECT_EQ(area->Selection(), "re");

    Send(*area, "selectcell2-x");
    // acceptedcell clears the selection and removes the selected cell from both the cell list and
    // the inner object's children.
    Send(*area, "acceptedcell");
    EXPECT_EQ(area->Selection(), "");
    EXPECT_EQ(area->CellObjects().size(), 29u);
    EXPECT_FALSE(area->inner().Children().Contains("cell2"));
    EXPECT_TRUE(Ends().empty());
    // cell2 is selected and accepted again here after it is already gone; the list still ends
    // empty, and subgamedone is sent once when the last cell leaves.
    for (int i = 1; i <= 30; ++i) {
        Send(*area, "selectcell" + std::to_string(i) + "-x");
        Send(*area, "acceptedcell");
    }
    EXPECT_TRUE(area->CellObjects().empty());
    EXPECT_EQ(Ends(), std::vector<std::string>{"subgamedone"});
}

// Mouse input is dropped while stopped, and drags are dropped even while playing. A move reaches
// the inner object with the current selection written in front of the mouse word.
TEST_F(PlayAreaTest, TheMouseReachesTheInnerObjectWithTheSelectionWhilePlaying) {
    auto area = Bobbler();
    area->UpdateGameObject(100, 100, "handmouseclick");
    EXPECT_EQ(area->inner().CurrentAction(), "");  // stopped
    Send(*area, "startgame");
    Send(*area, "selectpick-");
    area->UpdateGameObject(100, 100, "handmousedrag");
    EXPECT_EQ(area->inner().CurrentAction(), "");  // only clicks and moves
    area->UpdateGameObject(100, 100, "handmouseover");
    EXPECT_EQ(area->inner().CurrentAction(), "pick-handmouseovernot");
}

// An object added from outside goes into AddedObjects and is not made a child of the inner object,
// so it is never drawn with the cells.
TEST_F(PlayAreaTest, ObjectsAddedFromOutsideAreHeldButNotDrawn) {
    auto area = Bobbler();
    const std::size_t children = area->inner().Children().Count();
    auto stray = MakeObjectOfType("button");
    stray->SetObjectName("stray");
    area->AddChildObject(stray);
    EXPECT_EQ(area->AddedObjects().size(), 1u);
    EXPECT_EQ(area->inner().Children().Count(), children);
}

// TurnOff zeroes the timer property and kills the timer. TurnOn then makes a new timer and 30 new
// cell objects, none of them from the old set, that reuse the old names. A second TurnOn without a
// TurnOff replaces the timer rather than adding one.
TEST_F(PlayAreaTest, TurningOffKillsTheTimerAndTurningOnAgainMakesOneNewSet) {
    auto area = Bobbler();
    const std::vector<PlayArea::CellPtr> old = area->CellObjects();
    const TimerId oldTimer = area->UpdateTimerID();
    EXPECT_NE(area->GameUpdateTimerID(), 0);
    screen->TurnOff();
    EXPECT_EQ(area->GameUpdateTimerID(), 0);
    EXPECT_EQ(platform.clock().ActiveTimerCount(), 0u);
    screen->TurnOn();
    EXPECT_NE(area->UpdateTimerID(), oldTimer);
    ASSERT_EQ(area->CellObjects().size(), 30u);
    // The new cells take the old names: only they are children, so all are drawn.
    EXPECT_EQ(area->inner().Children().Count(), 30u);
    for (const auto& cell : area->CellObjects()) {
        EXPECT_EQ(area->inner().Children().Get(cell->ObjectName()), cell);
        EXPECT_EQ(std::count(old.begin(), old.end(), cell), 0);
    }
    // A second TurnOn without a TurnOff leaves one timer, not two.
    area->TurnOn();
    EXPECT_EQ(platform.clock().ActiveTimerCount(), 1u);
}

// The property keeps negative values and the Int16 maximum unchanged.
TEST_F(PlayAreaTest, TheTimerIdPropertyReadsBackWhatWasSet) {
    auto area = Bobbler();
    area->SetGameUpdateTimerID(-7);
    EXPECT_EQ(area->GameUpdateTimerID(), -7);
    area->SetGameUpdateTimerID(32767);
    EXPECT_EQ(area->GameUpdateTimerID(), 32767);
}

// EndGame acts only the first time: the won result is sent, and the later EndGame(false) sends
// nothing. The end clears the cells and the inner children, stops the game and shows Play1.
TEST_F(PlayAreaTest, AGameEndsOnceAndStaysOverUntilTurnedOnAgain) {
    auto area = Bobbler();
    Send(*area, "startgame");
    screen->Children().Get("Play1")->SetVisible(false);
    area->EndGame(true);
    area->EndGame(false);
    EXPECT_EQ(Ends(), std::vector<std::string>{"subgame_won"});
    EXPECT_TRUE(area->CellObjects().empty());
    EXPECT_EQ(area->inner().Children().Count(), 0u);
    EXPECT_TRUE(area->Stopped());
    EXPECT_TRUE(Shown("Play1"));
    // A startgame after the end and ten Bobbler intervals bring no second end, because only a
    // TurnOff and TurnOn clear the ended state and rebuild the 30 cells.
    Send(*area, "startgame");
    platform.clock().Advance(750);
    EXPECT_EQ(Ends().size(), 1u);
    screen->TurnOff();
    screen->TurnOn();
    EXPECT_EQ(area->CellObjects().size(), 30u);
    EXPECT_FALSE(area->Ended());
}

// The amount's sign is ignored: starting from 5 lives, DecrementLife(-2) leaves 3, the same as
// DecrementLife(2) would.
TEST_F(PlayAreaTest, LivesFallByTheSizeOfTheAmount) {
    auto area = Bobbler();
    area->DecrementLife(-2);
    EXPECT_EQ(area->Lives(), 3);
    area->DecrementLife(1);
    EXPECT_EQ(area->Lives(), 2);
}

}  // namespace
}  // namespace quibbo
