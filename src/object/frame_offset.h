#pragma once
// One offset line of a frame record: "120", "stable", "stable+4", "10+5",
// "120/300" (offset and frame-set size) or "stable\300".

#include <cstdint>
#include <optional>
#include <string>

namespace quibbo {

struct FrameOffset {
    std::int32_t offset = 0;
    std::optional<std::int32_t> frameSetSize;
};

// Nothing when a number does not read. "stable+0" ends the program: it would
// pin the frame to the screen's edge, which no author means.
std::optional<FrameOffset> ParseFrameOffset(const std::string& line);

}  // namespace quibbo
