#pragma once
// The state file: records of six lines (name, sound, animation, script and two
// unused lines) until its end; a file whose first line is "nothing" has none.

#include <array>
#include <functional>
#include <string>

namespace quibbo {

class ContentReader;

struct StateRecord {
    std::array<std::string, 6> lines;
    int nameLine = 0;  // the line number of lines[0]

    const std::string& Name() const { return lines[0]; }
    const std::string& Sound() const { return lines[1]; }
    const std::string& Animation() const { return lines[2]; }
    const std::string& Script() const { return lines[3]; }
};

// Calls `take` with each whole record, in file order; a record cut short by
// the end of the file is reported and left out.
void ForEachStateRecord(ContentReader& reader, const std::function<void(const StateRecord&)>& take);

}  // namespace quibbo
