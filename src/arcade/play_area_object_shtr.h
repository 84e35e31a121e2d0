#pragma once
// The shooter play area. For now it behaves as a plain game object.

#include "types/game_object_wrapper.h"

namespace quibbo {

class PlayAreaObject_Shtr : public GameObjectWrapper {};

}  // namespace quibbo
