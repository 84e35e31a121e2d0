/*
 * Reads one offset line of a frame record into a FrameOffset. The line is tried, in order, as
 * offset and size (a slash or backslash), as a sum (a plus), as the word stable, and then as a
 * plain number. A slash therefore wins over a plus.
 */
#include "object/frame_offset.h"

#include <limits>

#include "base/vb_math.h"
#include "base/vb_text.h"
#include "content/program_exit.h"

namespace quibbo {
namespace {

std::optional<std::int32_t> ReadNumber(const std::string& text) {
    const auto value = ParseDecimal(text);
    if (!value) {
        return std::nullopt;
    }
    const double rounded = RoundHalfEven(*value);
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    // The rounded value is kept within the 32-bit range, so a number above 2147483647 reads as
    // 2147483647.
    return static_cast<std::int32_t>(rounded > kMax ? kMax : rounded < kMin ? kMin : rounded);
}

bool IsStable(const std::string& text) {
    // Any text containing stable in any case counts, such as "Stable " with a trailing blank.
    return ContainsNoCase(text, "stable");
}

std::string WithoutFirstSpace(std::string line) {
    // Only the first space goes, so "10 +5" becomes "10+5".
    if (const auto space = line.find(' '); space != std::string::npos) {
        line.erase(space, 1);
    }
    return line;
}

}  // namespace

std::optional<FrameOffset> ParseFrameOffset(const std::string& original) {
    const std::size_t slash = original.find_first_of("/\\");
    if (slash != std::string::npos) {
        const std::string line = WithoutFirstSpace(original);
        const std::size_t at = line.find_first_of("/\\");
        const std::string a = line.substr(0, at);
        const auto size = ReadNumber(line.substr(at + 1));
        // "stable\300" gives offset -1 and size 300; "120/300" gives 120 and 300.
        const auto offset = IsStable(a) ? std::optional<std::int32_t>(-1) : ReadNumber(a);
        if (!size || !offset) {
            return std::nullopt;
        }
        return FrameOffset{*offset, size};
    }
    if (original.find('+') != std::string::npos) {
        const std::string line = WithoutFirstSpace(original);
        const std::size_t plus = line.find('+');
        const std::string a = line.substr(0, plus);
        const auto n = ReadNumber(line.substr(plus + 1));
        if (!n) {
            return std::nullopt;
        }
        if (!IsStable(a)) {
            const auto base = ReadNumber(a);
            if (!base) {
                return std::nullopt;
            }
            // The sum is taken in 64 bits: "10+5" gives 15.
            return FrameOffset{static_cast<std::int32_t>(static_cast<std::int64_t>(*base) + *n), {}};
        }
        if (*n == 0) {
            EndProgramWithMessage("Error: Cannot have the line 'stable+0'");
            return std::nullopt;
        }
        // Stored negative so ApplyScreenOffset pushes the object on: "stable+4" gives -4, a move
        // of 4, while "stable+1" gives -1, which keeps the position like plain stable.
        return FrameOffset{-*n, {}};
    }
    if (IsStable(original)) {
        return FrameOffset{-1, {}};
    }
    const auto n = ReadNumber(original);
    if (!n) {
        return std::nullopt;
    }
    return FrameOffset{*n, {}};
}

}  // namespace quibbo
