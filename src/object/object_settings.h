#pragma once
// Settings words ("visible_off", "state_open", "xpos_120"...) as found in an
// object header's last line and after a child's header path in a children file.

#include <optional>
#include <string>

#include "object/i_game_object.h"

namespace quibbo {

struct ObjectSettings {
    std::optional<bool> visible;    // given with "on" or "off"
    bool visibleGiven = false;      // any "visible" word, even with another value
    std::optional<Int16> xpos;
    std::optional<Int16> ypos;
    std::optional<Int16> depth;
    std::string state;              // the last "state" word's value
    std::string runstate;           // the last "runstate" word's value

    static ObjectSettings Parse(const std::string& text);
};

// Positions now, then the state ("default" unless named), then the run-state,
// and visible again unless a "visible" word was given.
void ApplySettings(IGameObject& target, const std::string& text);

}  // namespace quibbo
