#pragma once
// Children laid out on a circle. For now it behaves as a plain game object.

#include "types/game_object_wrapper.h"

namespace quibbo {

class PieMenuObject : public GameObjectWrapper {};

}  // namespace quibbo
