#pragma once
// The play area of the bobbing-cells game. For now it behaves as a plain game object.

#include "types/game_object_wrapper.h"

namespace quibbo {

class PlayAreaObject_Bob : public GameObjectWrapper {};

}  // namespace quibbo
