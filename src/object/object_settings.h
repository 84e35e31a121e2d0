#pragma once
// Settings words ("visible_off", "state_open", "xpos_120"...) as found in an
// object header's last line and after a child's header path in a children file.

#include <optional>
#include <string>
#include <vector>

#include "object/i_game_object.h"

namespace quibbo {

// What the engine passes when it loads its own objects (puzzle pieces, cells)
// without settings.
inline constexpr const char* kNoSettings = "unused";

// A children line starts with the child's header path (or its global object),
// which is no setting.
enum class FirstWord { IsASetting, NamesTheObject };

struct ObjectSettings {
    std::optional<bool> visible;    // given with "on" or "off"
    bool visibleGiven = false;      // any "visible" word, even with another value
    std::optional<Int16> xpos;
    std::optional<Int16> ypos;
    std::optional<Int16> depth;
    std::string state;              // the last "state" word's value
    std::string runstate;           // the last "runstate" word's value
    std::vector<std::string> problems;  // words loading has no use for, each said why

    static ObjectSettings Parse(const std::string& text, FirstWord first = FirstWord::IsASetting);
};

// Positions now, then the state ("default" unless named), then the run-state,
// and visible again unless a "visible" word was given. Words it has no use
// for, and states the target lacks, are reported at the line being read.
void ApplySettings(IGameObject& target, const std::string& text,
                   FirstWord first = FirstWord::IsASetting);

}  // namespace quibbo
