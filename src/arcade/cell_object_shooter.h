#pragma once
// The shooter's cannon (the good cell, which goes to its goal) or one of its
// enemies, which sways from side to side of its goal and fires now and then.

#include "arcade/cell_object.h"

namespace quibbo {

class CellObject_Shooter : public CellObject {
public:
    // Draws the sway speed: 3, 4 or 5 pixels a step.
    CellObject_Shooter();

    void Update() override;

    Int16 SwaySpeed() const { return m_nSwaySpeed; }
    void SetSwaySpeed(Int16 speed) { m_nSwaySpeed = speed; }

    // Ticks since the enemy was hit; 0 until then.
    Int16 m_nExpiredTicks = 0;

private:
    void Sway();
    void MaybeFire();

    Int16 m_nSwayOffset = 0;
    bool m_bSwayingRight = true;
    Int16 m_nSwaySpeed = 3;
};

}  // namespace quibbo
