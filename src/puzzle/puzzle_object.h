#pragma once
// The light-and-matter puzzle. For now it behaves as a plain game object.

#include "types/game_object_wrapper.h"

namespace quibbo {

class PuzzleObject : public GameObjectWrapper {};

}  // namespace quibbo
