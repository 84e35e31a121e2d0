#pragma once
// The state one parse of a script shares between all its nodes: the line
// cursor, advanced in place, and the context stack, one text to which markers
// ("begin", "if", "boolif1"...) are appended and from which the first
// occurrence of a marker is removed.

#include <cstddef>
#include <string>

#include "script/script_lines.h"

namespace quibbo {

class Command;

struct ScriptParse {
    explicit ScriptParse(const ScriptLines& script) : lines(script) {}

    // Moves the cursor to the next line. When there is none the script ended
    // inside `open`: that is reported and the parse stops, keeping what was built.
    bool Advance(const Command& open);
    const std::string& Line() const { return lines[cursor].text; }

    // Blocks nested deeper than this end the parse rather than the stack.
    static constexpr int kMaxNesting = 200;

    const ScriptLines& lines;
    std::size_t cursor = 0;  // the line the parse is on, from 0
    std::string context;
    int nesting = 0;
    bool stopped = false;  // once set, every node returns with what it has
};

}  // namespace quibbo
