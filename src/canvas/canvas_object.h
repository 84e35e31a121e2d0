#pragma once
// The painting canvas. For now it behaves as a plain game object.

#include "types/game_object_wrapper.h"

namespace quibbo {

class CanvasObject : public GameObjectWrapper {};

}  // namespace quibbo
