#pragma once
// A menu that keeps score. For now it behaves as a plain game object.

#include "types/game_object_wrapper.h"

namespace quibbo {

class MenuObject : public GameObjectWrapper {};

}  // namespace quibbo
