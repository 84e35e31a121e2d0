/*
 * Moves a shot a further 12 pixels from its goal point at each step. Good shots go up and others
 * go down, and a shot is hidden once it passes the top or the bottom at 600. Life falls only while
 * the shot is being destroyed; when it reaches 0 the shot is hidden and its life goes back to 100
 * for reuse.
 */
#include "arcade/cell_object_shot.h"

namespace quibbo {

CellObject_Shot::CellObject_Shot() {
    Reset();
}

void CellObject_Shot::TurnOn(Int16 xMax, Int16 yMax) {
    TurnOnInArea(xMax, yMax);
}

void CellObject_Shot::Reset() {
    m_nDistance = 0;
    m_bGettingDestroyed = false;
    m_nStep = 12;
    m_nLife = 100;
    m_nBottom = 600;
    // Reset also puts the inner object back into its "default" state.
    m_inner->ProcessState("default");
}

void CellObject_Shot::SetGettingDestroyed(bool destroyed) {
    m_bGettingDestroyed = destroyed;
    if (destroyed) {
        m_inner->ProcessState("bad");
    }
    // Life is set to 2 even when the flag is cleared, but it only falls while the flag is set.
    m_nLife = 2;
}

// The start point is the goal: x0 = XGoal, y0 = YGoal.
void CellObject_Shot::Update() {
    // Life is checked before it falls, so a destroyed shot at life 2 moves twice (2→1, 1→0) and is
    // hidden on the third update.
    if (m_nLife == 0) {
        SetVisible(false);
        m_nLife = 100;
        return;
    }
    if (m_bGettingDestroyed) {
        m_nLife = SubtractInt16(m_nLife, 1);
    }
    // The x never changes: a shot flies straight from XGoal.
    Setxpos(XGoal());
    if (IsGoodCell()) {
        Setypos(SubtractInt16(YGoal(), m_nDistance));
        // The shot has left the top: with YGoal 500 and distance 504 it is hidden, and the
        // distance stops growing.
        if (YGoal() < m_nDistance) {
            SetVisible(false);
            return;
        }
    } else {
        Setypos(AddInt16(YGoal(), m_nDistance));
        if (m_nBottom < ypos()) {
            SetVisible(false);
            return;
        }
    }
    m_nDistance = AddInt16(m_nDistance, m_nStep);
}

}  // namespace quibbo
