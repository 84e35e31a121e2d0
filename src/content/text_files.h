#pragma once
// The small file and word procedures every reader of content uses.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_stream.h"
#include "base/vb_math.h"

namespace quibbo {

// An open stream, or nothing. A missing file that may not be created shows the
// message box "File <path> not found" and gives nothing, so the caller reads nothing.
std::optional<TextStream> OpenTextStream(std::string_view path, IOMode mode, bool create);

bool FileExists(std::string_view path);
void DeleteFileIfExists(std::string_view path);
// Whether a line of the file equals the text, both trimmed, ignoring case.
bool FileHasLine(std::string_view path, std::string_view text);

// The pieces between occurrences of the delimiter (compared exactly), empty ones left out.
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view delimiter);

// The words from `first` on, joined again with the delimiter (empty when there are none).
std::string JoinFrom(const std::vector<std::string>& words, std::size_t first,
                     std::string_view delimiter);

Int16 MinInteger(Int16 a, Int16 b);
Int16 MaxInteger(Int16 a, Int16 b);

// Whether content says "nothing" (no file, state, sound or script), in any case.
bool IsNothing(std::string_view text);

// "scalpeltool" and "scalpelcursor" both give "scalpel".
std::string StripToolCursorWords(std::string_view name);

}  // namespace quibbo
