#pragma once
// The ball of the ball-and-paddle game: it bounces off the left, right and
// top edges and off the cells it meets, and notes when it reaches the bottom.

#include "arcade/cell_object.h"

namespace quibbo {

class CellObject_BBall : public CellObject {
public:
    // Turns at the edges (or notes the bottom), moves, and sounds a bounce.
    void Update() override;
    // Whether a corner of the ball lies on the cell or a corner of the cell on the ball.
    bool DidWeHitCell(IGameObject& co);
    // The bounce off the cell; the paddle's row (y 400 and below) bounces
    // differently from the bricks above it.
    void ChangeDirection(IGameObject& co, Int16 velocityX);
    bool DidWeHitTheGutter() const { return m_bGutter; }
    // Back to (300, 300), moving (10, 10), out of the gutter.
    void ResetBall();

    Int16 GetHDisposition() const { return m_nVelocityX; }
    Int16 GetVDisposition() const { return m_nVelocityY; }
    void SetHDisposition(Int16 newH) { m_nVelocityX = newH; }
    void SetVDisposition(Int16 newV) { m_nVelocityY = newV; }

private:
    Int16 m_nVelocityX = 10;
    Int16 m_nVelocityY = 10;
    bool m_bGutter = false;
};

}  // namespace quibbo
