#pragma once
// Point counters. For now it behaves as a plain game object.

#include "types/game_object_wrapper.h"

namespace quibbo {

class PointSystemObject : public GameObjectWrapper {};

}  // namespace quibbo
