#pragma once
// The object trees as text, one object a line, indented two spaces per depth:
// "name type state x y visible" ("-" for an object without a state). A
// puzzle's pieces follow its children, one level deeper, in the puzzle's order.

#include <string>

#include "object/i_game_object.h"

namespace quibbo {

std::string DumpObjectTree(IGameObject& root);

}  // namespace quibbo
