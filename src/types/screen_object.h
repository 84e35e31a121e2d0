#pragma once
// A screen: a hall or an overlay. For now it behaves as a plain game object.

#include "types/game_object_wrapper.h"

namespace quibbo {

class ScreenObject : public GameObjectWrapper {};

}  // namespace quibbo
