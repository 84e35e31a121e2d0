#pragma once
// The ball-and-paddle game: a wall of 32 bricks, a ball that bounces off the
// edges, the paddle and the bricks, and a paddle that follows the pointer. A
// touched brick fades out; the game is won when none is left. A ball lost at
// the bottom costs a life and waits for "restartgame"; the last one loses.

#include "arcade/cell_object_bball.h"
#include "arcade/cell_object_blinker.h"
#include "arcade/play_area.h"

namespace quibbo {

class PlayAreaObject_Bkr : public PlayArea {
public:
    static constexpr Int16 kStartLives = 3;
    static constexpr Int16 kBricks = 32;
    static constexpr Int16 kPaddleRow = 550;
    // A hit brick vanishes after this many ticks.
    static constexpr Int16 kFadeTicks = 45;

    PlayAreaObject_Bkr() : PlayArea(SubgameKind::BallAndPaddle) {}

    struct Place {
        Int16 x;
        Int16 y;
    };
    // Where brick i stands in a wall drawn with the numbers a (3 to 11) and d (5 to 10).
    static Place BrickPlace(Int16 i, Int16 a, Int16 d);
    // Whether the message is one of this game's own ("replaygame", "restartgame"),
    // besides those every play area takes.
    static bool TakesGameMessage(const std::string& message);

    const std::shared_ptr<CellObject_BBall>& Ball() const { return m_ptrBall; }
    const std::shared_ptr<CellObject_Blinker>& Paddle() const { return m_ptrPaddle; }

protected:
    void SetStartValues() override { SetLives(kStartLives); }
    void BuildCells() override;
    void Tick() override;
    void GameMouse(Int16 X, Int16 Y, const std::string& action) override;
    bool HandleGameMessage(const std::string& message) override;

private:
    void BuildBricks(const std::string& folder);
    // A visible brick's part of the pass: fading once hit, else hit by the ball.
    void TickBrick(CellObject_Blinker& brick);
    void LoseBall();
    void WaitForReplay();

    std::shared_ptr<CellObject_BBall> m_ptrBall;
    std::shared_ptr<CellObject_Blinker> m_ptrPaddle;
};

}  // namespace quibbo
