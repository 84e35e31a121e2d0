// The ball-and-paddle game: the wall, the ball's flight and bounces, the
// paddle, lost balls and the replay, and the ends.

#include "arcade/play_area_object_bkr.h"

#include <gtest/gtest.h>

#include "support/arcade_fixture.h"

namespace quibbo {
namespace {

class BallAndPaddleTest : public testing::ArcadeFixture {
protected:
    void SetUp() override {
        ArcadeFixture::SetUp();
        // Bricks 40 wide and a little wider for each file number, so a brick shows its file.
        for (int i = 1; i <= 5; ++i) {
            WriteCellData("cell" + std::to_string(i) + "data.txt", {40 + i, 20});
        }
        WriteCellData("balldata.txt", {10, 10});
        WriteCellData("paddledata.txt", {100, 20});
    }

    // Makes the play area, turns the screen on and sends startgame, which builds the wall, the
    // ball and the paddle that the later tests inspect.
    std::shared_ptr<PlayAreaObject_Bkr> Start() {
        auto area = MakeArea<PlayAreaObject_Bkr>("playareablinker");
        screen->TurnOn();
        SendMessage(*area, "startgame", nullptr);
        return area;
    }

    // One brick left in sight, at (x, y); the others hidden.
    static PlayArea::CellPtr OneBrick(PlayArea& area, Int16 x, Int16 y) {
        for (const auto& cell : area.CellObjects()) {
            cell->SetVisible(false);
        }
        // The first brick in the list is reused, so it keeps its file's width while its position
        // is forced.
        const auto& brick = area.CellObjects().front();
        brick->SetVisible(true);
        brick->Setxpos(x);
        brick->Setypos(y);
        return brick;
    }

    static void Aim(CellObject_BBall& ball, Int16 x, Int16 y, Int16 vx, Int16 vy) {
        ball.Setxpos(x);
        ball.Setypos(y);
        ball.SetHDisposition(vx);
        ball.SetVDisposition(vy);
    }
};

TEST_F(BallAndPaddleTest, BricksStandByTheTwoNumbersOfTheWall) {
    const struct {
        Int16 i, a, d, x, y;
    } cases[] = {
        {1, 4, 5, 150, 0},     {3, 4, 5, 250, 50},
        {8, 4, 5, 100, 100},   {5, 3, 10, 200, 0},  // 5 / 10 rounds to the even 0
        {15, 3, 10, 100, 100},                      // 1.5 rounds to 2
        {32, 11, 5, 600, 300},
    };
    // Each row is checked on its own, and a failure prints the row's three inputs.
    for (const auto& c : cases) {
        const auto place = PlayAreaObject_Bkr::BrickPlace(c.i, c.a, c.d);
        EXPECT_EQ(place.x, c.x) << c.i << " " << c.a << " " << c.d;
        EXPECT_EQ(place.y, c.y) << c.i << " " << c.a << " " << c.d;
    }
}

TEST_F(BallAndPaddleTest, ThirtyTwoBricksInTheListAndTheBallAndPaddleBesideIt) {
    auto area = Start();
    // 32 bricks, named cell1 to cell32 in list order, all of type cell1 whatever file drew them;
    // none counts as a good cell.
    ASSERT_EQ(area->CellObjects().size(), 32u);
    std::vector<int> files;
    for (int i = 1; i <= 32; ++i) {
        const auto& brick = area->CellObjects()[i - 1];
        EXPECT_EQ(brick->ObjectName(), "cell" + std::to_string(i));
        EXPECT_EQ(brick->ObjectType(), "cell1");
        EXPECT_FALSE(brick->IsGoodCell());
        // Width minus 40 recovers the file number from the widths written in SetUp, and the first
        // twelve bricks must come from these files in this order.
        files.push_back(brick->width() - 40);
    }
    EXPECT_EQ(std::vector<int>(files.begin(), files.begin() + 12),
              (std::vector<int>{5, 5, 4, 3, 2, 1, 5, 3, 4, 2, 5, 1}));
    EXPECT_EQ(area->Lives(), 3);
    EXPECT_EQ(area->Ball()->ObjectName(), "shot1");
    EXPECT_EQ(area->Ball()->ObjectType(), "shot");
    EXPECT_EQ(area->Ball()->xpos(), 300);
    EXPECT_EQ(area->Paddle()->ObjectName(), "paddle1");
    EXPECT_TRUE(area->Paddle()->IsGoodCell());
    // 34 children: the 32 bricks plus the ball and the paddle.
    EXPECT_EQ(area->inner().Children().Count(), 34u);
    // "stopgame" hides the bricks only.
    SendMessage(*area, "stopgame", nullptr);
    // The bricks are hidden while the ball and the paddle stay shown.
    EXPECT_FALSE(area->CellObjects()[0]->Visible());
    EXPECT_TRUE(area->Ball()->Visible() && area->Paddle()->Visible());
}

TEST_F(BallAndPaddleTest, TheBallTurnsAtThreeEdgesAndNotesTheBottom) {
    const struct {
        Int16 x, y, vx, vy;
        Int16 x2, y2, vx2, vy2;
        bool gutter;
    } cases[] = {
        {300, 300, 10, 10, 310, 310, 10, 10, false},  {0, 300, -10, 10, 10, 310, 10, 10, false},
        {790, 300, 10, 10, 780, 310, -10, 10, false}, {300, 0, 10, -10, 310, 10, 10, 10, false},
        {300, 590, 10, 10, 310, 580, 10, -10, true},
    };
    // With the ball 10 wide, x = 790 puts its right side at 800. At x = 0, x = 790 or y = 0,
    // moving outward, the ball turns and moves one step back in, and only the bottom case sets the
    // gutter flag.
    for (const auto& c : cases) {
        CellObject_BBall ball;
        ball.Setwidth(10);
        ball.Setheight(10);
        Aim(ball, c.x, c.y, c.vx, c.vy);
        ball.Update();
        EXPECT_EQ(ball.xpos(), c.x2) << c.x << "," << c.y;
        EXPECT_EQ(ball.ypos(), c.y2) << c.x << "," << c.y;
        EXPECT_EQ(ball.GetHDisposition(), c.vx2) << c.x << "," << c.y;
        EXPECT_EQ(ball.GetVDisposition(), c.vy2) << c.x << "," << c.y;
        EXPECT_EQ(ball.DidWeHitTheGutter(), c.gutter) << c.x << "," << c.y;
    }
    CellObject_BBall ball;
    Aim(ball, 10, 590, -10, 10);
    ball.Update();
    // ResetBall clears the gutter flag and puts the ball back at (300, 300), moving 10 right and
    // 10 down.
    ball.ResetBall();
    EXPECT_FALSE(ball.DidWeHitTheGutter());
    EXPECT_EQ(ball.xpos(), 300);
    EXPECT_EQ(ball.ypos(), 300);
    EXPECT_EQ(ball.GetHDisposition(), 10);
    EXPECT_EQ(ball.GetVDisposition(), 10);
}

TEST_F(BallAndPaddleTest, TheBounceDependsOnTheAngleAndOnTheRow) {
    const struct {
        const char* what;
        Int16 bx, by, cx, cy;
        Int16 vx, vy;
    } cases[] = {
        // Straight down onto the paddle's left edge: a = 90, t limited to 2.
        {"paddle below", 350, 530, 350, 550, -10, -20},
        {"paddle, from the left", 300, 540, 350, 550, -10, -2},
        {"paddle, from the right", 400, 540, 350, 550, 10, -2},
        {"brick, from its left", 80, 10, 100, 10, -10, -1},
        {"brick, from below right", 110, 30, 100, 0, 10, -20},
        {"brick, from above", 100, 0, 100, 30, 10, 20},
    };
    // Each case puts a ball and a blinker cell at given places and calls ChangeDirection with 10;
    // the new velocity depends on the side the ball comes from.
    for (const auto& c : cases) {
        CellObject_BBall ball;
        CellObject_Blinker cell;
        ball.Setxpos(c.bx);
        ball.Setypos(c.by);
        cell.Setxpos(c.cx);
        cell.Setypos(c.cy);
        ball.ChangeDirection(cell, 10);
        EXPECT_EQ(ball.GetHDisposition(), c.vx) << c.what;
        EXPECT_EQ(ball.GetVDisposition(), c.vy) << c.what;
    }
}

TEST_F(BallAndPaddleTest, ABallDroppedOnABrickMarksItAndTheWallFallsAfterFortySixTicks) {
    auto area = Start();
    // Every other brick is hidden, so only this one can be hit.
    const auto brick = OneBrick(*area, 300, 200);
    Aim(*area->Ball(), 305, 180, 0, 10);
    Tick(*area, 2);  // to y 200; its corners touched the brick's edge only, which is no hit
    EXPECT_EQ(brick->CurrentState(), "default");
    // Cleared so that only the sounds of the hitting tick are counted.
    sounds.clear();
    Tick(*area);
    EXPECT_EQ(brick->CurrentState(), "bad");
    EXPECT_EQ(sounds, (std::vector<std::string>{"bounce.wma", "bounce.wma"}));
    // From (305, 200) the brick at (300, 200) lies at a = 0: sideways, a little up.
    EXPECT_EQ(area->Ball()->GetHDisposition(), -10);
    // The marked brick stays visible for 45 more ticks and is hidden on the 46th; the win is
    // reported one tick later, when the ball leaves the area.
    Tick(*area, 45);
    EXPECT_TRUE(brick->Visible());
    Tick(*area);
    EXPECT_FALSE(brick->Visible());
    EXPECT_TRUE(Ends().empty());
    Tick(*area);
    EXPECT_EQ(Ends(), std::vector<std::string>{"subgame_won"});
    EXPECT_FALSE(area->inner().Children().Contains("shot1"));
}

TEST_F(BallAndPaddleTest, ThePaddleStaysUntilThePointerMovesIt) {
    auto area = Start();
    OneBrick(*area, 700, 0);
    Tick(*area, 5);
    // With no pointer event the paddle stays at its start, (350, 550).
    EXPECT_EQ(area->Paddle()->xpos(), 350);
    EXPECT_EQ(area->Paddle()->ypos(), 550);
    // A hover moves the paddle to the pointer's x only, and the later click leaves it where it is.
    area->UpdateGameObject(520, 100, "handmouseover");
    Tick(*area);
    EXPECT_EQ(area->Paddle()->xpos(), 520);
    EXPECT_EQ(area->Paddle()->ypos(), 550);
    area->UpdateGameObject(100, 100, "handmouseclick");
    Tick(*area);
    EXPECT_EQ(area->Paddle()->xpos(), 520);
}

TEST_F(BallAndPaddleTest, ALostBallWaitsForAReplayAndTheThirdLosesTheGame) {
    auto area = Start();
    OneBrick(*area, 700, 0);
    // The first two lost balls leave 2 and then 1 lives. Each loss plays hit.wma, enters phase 2,
    // shows the replay prompt and puts the ball back at (300, 300).
    for (Int16 lives : {2, 1}) {
        Aim(*area->Ball(), 100, 590, 10, 10);
        sounds.clear();
        Tick(*area);
        EXPECT_EQ(sounds, std::vector<std::string>{"hit.wma"});
        EXPECT_EQ(area->Lives(), lives);
        EXPECT_EQ(area->Phase(), 2);
        EXPECT_TRUE(Shown("replay"));
        screen->Children().Get("replay")->SetVisible(false);
        EXPECT_EQ(area->Ball()->xpos(), 300);
        EXPECT_EQ(area->Ball()->ypos(), 300);
        Tick(*area, 3);
        EXPECT_EQ(area->Ball()->ypos(), 300);  // waiting
        // The ball moves again, 10 per tick, only after restartgame.
        SendMessage(*area, "restartgame", nullptr);
        Tick(*area);
        EXPECT_EQ(area->Ball()->ypos(), 310);
    }
    // The third lost ball loses the game and hides the replay prompt.
    Aim(*area->Ball(), 100, 590, 10, 10);
    Tick(*area);
    EXPECT_EQ(Ends(), std::vector<std::string>{"subgame_lost"});
    EXPECT_FALSE(Shown("replay"));
}

TEST_F(BallAndPaddleTest, AGameLeftAloneIsLost) {
    auto area = Start();
    OneBrick(*area, 700, 0);
    int ticks = 0;
    // Each 50-unit clock advance counts as one tick. Each replay prompt is answered at once, so
    // only lost balls end the game, and the cap of 1000 stops the loop if the game never ends.
    while (Ends().empty() && ticks < 1000) {
        platform.clock().Advance(50);
        ++ticks;
        if (Shown("replay")) {
            screen->Children().Get("replay")->SetVisible(false);
            SendMessage(*area, "restartgame", nullptr);
        }
    }
    EXPECT_EQ(Ends(), std::vector<std::string>{"subgame_lost"});
    EXPECT_EQ(ticks, 3 * 30);  // each ball falls from 300 to the bottom in 30 ticks
}

}  // namespace
}  // namespace quibbo
