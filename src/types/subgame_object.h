#pragma once
// The host of a subgame on a screen. For now it behaves as a plain game object.

#include "types/game_object_wrapper.h"

namespace quibbo {

class SubgameObject : public GameObjectWrapper {};

}  // namespace quibbo
