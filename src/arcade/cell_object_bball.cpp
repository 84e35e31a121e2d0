/*
 * Moves the ball of the ball-and-paddle game and turns it when it meets a screen edge or a cell.
 * Update reflects it off the left, right and top edges of an 800 by 600 area and sets the gutter
 * flag at the bottom. DidWeHitCell tests overlap by corners in both directions. ChangeDirection
 * works out a new velocity from the angle between ball and cell. The two velocity fields and the
 * gutter flag are shared by Update, ChangeDirection and ResetBall, and a game is expected to call
 * ResetBall once it sees the gutter flag.
 */
#include "arcade/cell_object_bball.h"

#include <algorithm>
#include <cmath>

namespace quibbo {
namespace {

// The rounded pi the game's angles were worked out with.
constexpr double kPi = 3.14159;
constexpr double kDegreesPerRadian = 57.295827908797776;  // 180 / kPi
// Cells at or below this row are the paddle.
constexpr Int16 kPaddleRow = 400;

// Corners are stored in the order top-left, top-right, bottom-left, bottom-right.
struct Corners {
    Int16 x[4];
    Int16 y[4];
};

Corners CornersOf(IGameObject& object) {
    const Int16 x = object.xpos();
    const Int16 y = object.ypos();
    const Int16 right = AddInt16(x, object.width());
    const Int16 bottom = AddInt16(y, object.height());
    return {{x, right, x, right}, {y, y, bottom, bottom}};
}

// Tests only the corners of the first object, so DidWeHitCell calls it both ways to catch a small
// object lying inside a larger one.
bool AnyCornerOn(IGameObject& corners, IGameObject& target) {
    const Corners c = CornersOf(corners);
    for (int i = 0; i < 4; ++i) {
        if (target.AreWeOnTheObject(c.x[i], c.y[i])) {
            return true;
        }
    }
    return false;
}

// The direction from the ball to the cell, in degrees, y counted upward.
double AngleTowards(int dx, int dy, Int16 cellY) {
    // A cell straight above or below gives no slope, so the angle is chosen directly.
    if (dx == 0) {
        return dy < 0 && cellY <= kPaddleRow ? 270.0 : 90.0;
    }
    // atan only gives -90 to 90 degrees, so the sign of dx picks the half: dx=-10, dy=10 gives
    // atan(-1)=-45, then 180-45=135; dx=10, dy=-10 gives -45, then 315.
    const double g = std::atan(static_cast<double>(dy) / dx) * kDegreesPerRadian;
    if (g < 0) {
        return dx >= 0 ? 360.0 + g : 180.0 + g;
    }
    return dx >= 0 ? g : 180.0 + g;
}

}  // namespace

void CellObject_BBall::Update() {
    const Int16 x = xpos();
    const Int16 y = ypos();
    bool bounced = false;
    // The x > 0 test lets a ball at or past the left edge fall through to the left-edge case
    // instead.
    if (x > 0 && x + width() >= 800) {
        m_nVelocityX = -10;
        bounced = true;
    } else if (x <= 0) {
        m_nVelocityX = 10;
        bounced = true;
    }
    // Reaching the bottom turns the ball back up but plays no sound; the game decides what a lost
    // ball means through the gutter flag.
    if (y > 0 && y + height() >= 600) {
        m_bGutter = true;
        m_nVelocityY = -10;
    } else if (y <= 0) {
        m_nVelocityY = 10;
        bounced = true;
    }
    Setxpos(AddInt16(x, m_nVelocityX));
    Setypos(AddInt16(y, m_nVelocityY));
    if (bounced) {
        RunSound("bounce");
    }
}

bool CellObject_BBall::DidWeHitCell(IGameObject& co) {
    return AnyCornerOn(*this, co) || AnyCornerOn(co, *this);
}

void CellObject_BBall::ChangeDirection(IGameObject& co, Int16) {
    const Int16 cellY = co.ypos();
    const int dx = xpos() - co.xpos();
    const int dy = cellY - ypos();
    const double a = AngleTowards(dx, dy, cellY);
    // The tangent is capped at ±2, so the new vertical speed stays within -20..20; at a=45 it is 1
    // and gives 10.
    const double t = std::clamp(std::tan(a / 180.0 * kPi), -2.0, 2.0);
    m_nVelocityY = CInt(10.0 * t);
    // A zero vertical speed would leave the ball moving flat forever, so it is nudged to ±1 by the
    // sign of the tangent.
    if (m_nVelocityY == 0) {
        m_nVelocityY = t <= 0 ? -1 : 1;
    }
    m_nVelocityX = 10;
    // For the paddle, angles up to 90 flip vy and angles from 90 flip vx, so exactly 90 flips
    // both.
    if (cellY >= kPaddleRow) {
        if (a <= 90) {
            m_nVelocityY = SubtractInt16(0, m_nVelocityY);
        }
        if (a >= 90) {
            m_nVelocityX = SubtractInt16(0, m_nVelocityX);
        }
    } else if (a >= 315 || a <= 45 || (a >= 135 && a < 225)) {
        m_nVelocityX = SubtractInt16(0, m_nVelocityX);
    }
    RunSound("bounce");
}

void CellObject_BBall::ResetBall() {
    m_bGutter = false;
    m_nVelocityX = 10;
    m_nVelocityY = 10;
    Setxpos(300);
    Setypos(300);
}

}  // namespace quibbo
