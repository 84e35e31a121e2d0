/*
 * Reads frame records from content and turns them into AnimationFrame values. ForEachFrameRecord
 * takes a trimmed name line and the record's lines after it, handing on each record until the
 * reader ends or a record fails. ParseFrameRecord reads two offset lines and four texture numbers,
 * and drops the whole frame at the first line that is not a number.
 */
#include "object/frames_file.h"

#include <algorithm>

#include "base/vb_math.h"
#include "base/vb_text.h"
#include "content/content_reader.h"
#include "object/frame_offset.h"

namespace quibbo {
namespace {

std::optional<std::int32_t> ReadInt32(const std::string& text) {
    const auto value = ParseDecimal(text);
    if (!value) {
        return std::nullopt;
    }
    // Clamped before rounding, so no value beyond the 32-bit range reaches the cast.
    return static_cast<std::int32_t>(
        RoundHalfEven(std::clamp(*value, -2147483648.0, 2147483647.0)));
}

}  // namespace

void ForEachFrameRecord(ContentReader& reader,
                        const std::function<void(const FrameRecord&)>& take) {
    while (!reader.AtEnd()) {
        FrameRecord record;
        record.name = TrimBlanks(reader.ReadLine());
        record.nameLine = reader.LineNumber();
        // A blank name on the last line ends the reading without a record.
        if (record.name.empty() && reader.AtEnd()) {
            return;
        }
        const auto lines = reader.ReadRecord(8, "the frame \"" + record.name + "\"");
        if (!lines) {
            // A record that cannot be read stops the whole loop, not just that frame.
            return;
        }
        std::copy(lines->begin(), lines->end(), record.lines.begin());
        take(record);
    }
}

std::optional<AnimationFrame> ParseFrameRecord(const FrameRecord& record,
                                               const ContentReader& reader) {
    AnimationFrame frame;
    frame.Name = record.name;
    frame.RegionName = "nothing";
    frame.IsVirt = EqualsNoCase(record.RegionLine(), "virtual");
    const auto notANumber = [&](int index) {
        reader.ProblemAt(record.LineOf(index), "the frame \"" + record.name + "\" has \"" +
                                                   record.lines[index] +
                                                   "\" where a number belongs; it is ignored");
        return std::nullopt;
    };
    std::optional<FrameOffset> offsets[2];
    for (int axis = 0; axis < 2; ++axis) {
        // "stable+0" ends the game with a message of its own: at this line.
        const ReadingMark here = reader.ActOn(record.LineOf(1 + axis));
        // The mark made above lives to the end of this loop pass, covering the parse.
        offsets[axis] = ParseFrameOffset(record.lines[1 + axis]);
        if (!offsets[axis]) {
            return notANumber(1 + axis);
        }
    }
    frame.ScreenX = offsets[0]->offset;
    frame.ScreenY = offsets[1]->offset;
    // Without a slash in the line the size is 0; LeadingWidth and LeadingHeight read 0 on both
    // axes as no set size.
    frame.FrameSetWidth = offsets[0]->frameSetSize.value_or(0);
    frame.FrameSetHeight = offsets[1]->frameSetSize.value_or(0);
    // Filled in order from kFrameTextureXIndex: texture x, texture y, width, height.
    std::int32_t* fields[] = {&frame.textureX, &frame.textureY, &frame.width, &frame.height};
    for (int i = 0; i < 4; ++i) {
        const auto number = ReadInt32(record.lines[kFrameTextureXIndex + i]);
        if (!number) {
            return notANumber(kFrameTextureXIndex + i);
        }
        *fields[i] = *number;
    }
    return frame;
}

}  // namespace quibbo
