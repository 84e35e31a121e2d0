#pragma once
// The frames file: records of nine lines (name, region file, horizontal and
// vertical offset, picture x, y, width and height, an unused line) until its
// end, read by the object loader and by the content checker alike.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "object/animation_frame.h"

namespace quibbo {

class ContentReader;

struct FrameRecord {
    std::string name;                  // trimmed
    std::array<std::string, 8> lines;  // the eight lines after the name
    int nameLine = 0;                  // the line number of the name

    const std::string& RegionLine() const { return lines[0]; }
    // The line number of lines[index].
    int LineOf(int index) const { return nameLine + 1 + index; }
};

// The record's line that holds each rectangle field.
inline constexpr int kFrameTextureXIndex = 3;
inline constexpr int kFrameTextureYIndex = 4;
inline constexpr int kFrameWidthIndex = 5;
inline constexpr int kFrameHeightIndex = 6;

// Calls `take` with each whole record, in file order; a record cut short by the
// end of the file is reported and ends the reading. A blank last line is no record.
void ForEachFrameRecord(ContentReader& reader, const std::function<void(const FrameRecord&)>& take);

// The frame a record describes, without its regions (`RegionName` "nothing",
// `IsVirt` set for "virtual"); none when one of its number lines does not
// read, which is reported at that line.
std::optional<AnimationFrame> ParseFrameRecord(const FrameRecord& record,
                                               const ContentReader& reader);

}  // namespace quibbo
