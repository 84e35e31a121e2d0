#pragma once
// A cell of the bobbing-cells game: it drifts at its own speed and bounces
// off the edges of the screen.

#include "arcade/cell_object.h"

namespace quibbo {

class CellObject_Bobbler : public CellObject {
public:
    // Draws the velocity from a freshly seeded generator: vx in -4..4, vy in -5..5.
    CellObject_Bobbler();

    // Turns at the edges, then moves by the velocity.
    void Update() override;

    Int16 VelocityX() const { return m_nVelocityX; }
    Int16 VelocityY() const { return m_nVelocityY; }
    void SetVelocity(Int16 vx, Int16 vy) {
        m_nVelocityX = vx;
        m_nVelocityY = vy;
    }

private:
    Int16 m_nVelocityX = 0;
    Int16 m_nVelocityY = 0;
};

}  // namespace quibbo
