#pragma once
// A scrolling row or column of items. For now it behaves as a plain game object.

#include "types/game_object_wrapper.h"

namespace quibbo {

class ScrollMenu : public GameObjectWrapper {};

}  // namespace quibbo
