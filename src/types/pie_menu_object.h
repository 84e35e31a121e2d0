#pragma once
// A menu whose children stand on a circle around it (the puzzle's piece menu).
// Setting its ypos lays them out; setting its xpos moves only the menu.

#include "types/game_object_wrapper.h"

namespace quibbo {

class PieMenuObject : public GameObjectWrapper {
public:
    // Radius of the circle, in pixels.
    static constexpr double kRadius = 75.0;
    // The angle step is taken with this value, not with pi, so the last
    // children stand a hair short of a full turn.
    static constexpr double kPi = 3.14;

    void Setypos(Int16 y) override;
};

}  // namespace quibbo
