#pragma once
// A brick of the ball-and-paddle game, or (when good) the paddle, which goes
// straight to its goal at every step.

#include "arcade/cell_object.h"

namespace quibbo {

class CellObject_Blinker : public CellObject {
public:
    void Update() override;

    // Ticks since the brick was hit; 0 until then.
    Int16 m_nExpiredTicks = 0;
};

}  // namespace quibbo
