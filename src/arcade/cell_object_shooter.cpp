/*
 * Drives a shooter cell once per update. First it counts down the hit-recently counter. A good
 * cell then snaps to its goal. Any other cell sways to the right of its goal x and may fire
 * through its parent play area's EnemyFire. The sway offset, its direction and its speed are kept
 * between updates.
 */
#include "arcade/cell_object_shooter.h"

#include "arcade/arcade_random.h"
#include "arcade/play_area.h"

namespace quibbo {
namespace {

constexpr Int16 kSwayWidth = 150;

}  // namespace

// The sway speed is drawn once, when the cell is made.
CellObject_Shooter::CellObject_Shooter() : m_nSwaySpeed(RoundedRandom(2, 3)) {}

void CellObject_Shooter::Update() {
    if (HitRecently() > 0) {
        SetHitRecently(HitRecently() - 1);
    }
    // The good cell neither sways nor fires.
    if (IsGoodCell()) {
        Setxpos(XGoal());
        Setypos(YGoal());
        return;
    }
    Sway();
    MaybeFire();
}

void CellObject_Shooter::Sway() {
    // The cell is placed at the offset from the last step before the offset moves on.
    Setxpos(AddInt16(XGoal(), m_nSwayOffset));
    Setypos(YGoal());
    m_nSwayOffset = m_bSwayingRight ? AddInt16(m_nSwayOffset, m_nSwaySpeed)
                                    : SubtractInt16(m_nSwayOffset, m_nSwaySpeed);
    // The sway direction turns at 150 or at 0; with speed 4 the offset runs 0, 4, …, 152, then
    // turns back.
    if (m_nSwayOffset >= kSwayWidth || m_nSwayOffset <= 0) {
        m_bSwayingRight = !m_bSwayingRight;
    }
}

void CellObject_Shooter::MaybeFire() {
    // The generator is reseeded on every call, so each step's draw depends on the clock.
    ReseedFromClock();
    if (RoundedRandom(FiringOdds(), 0) != 1) {
        return;
    }
    // Firing does nothing unless the parent is a play area.
    if (auto area = std::dynamic_pointer_cast<PlayArea>(Parent())) {
        area->EnemyFire(xpos(), ypos());
    }
}

}  // namespace quibbo
