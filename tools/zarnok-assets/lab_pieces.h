#pragma once
// The light lab's puzzle pieces: the type words the piece data has states for,
// and the tools the lab's piece menu hands out.

#include <string>
#include <vector>

namespace zarnok {

inline const std::vector<std::string> kPieceTypes = {
    "light", "goal", "rightmirror", "lpipe", "reverselpipe", "spipe", "yellowfactory",
    "allobstacle"};
// The pieces the child can take from the menu, in its order round the circle.
inline const std::vector<std::string> kPieceTools = {"lpipe", "reverselpipe", "spipe"};

}  // namespace zarnok
