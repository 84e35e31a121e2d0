#pragma once
// The ball-and-paddle play area. For now it behaves as a plain game object.

#include "types/game_object_wrapper.h"

namespace quibbo {

class PlayAreaObject_Bkr : public GameObjectWrapper {};

}  // namespace quibbo
