#pragma once
// One named object state: the sound, animation and script it ties together.

#include <string>

namespace quibbo {

class ObjState {
public:
    std::string Name;
    std::string SoundState;      // a sound state, "nothing" or "unchanged"
    std::string AnimationState;  // an animation state, "nothing", "unchanged" or "terminate"
    std::string ScriptState;     // a script, or "nothing"
};

}  // namespace quibbo
