#pragma once
// Replacing a file so that a crash or power cut at any moment leaves either the
// old file whole or the new one whole: write a temporary file beside it, flush
// it to the disk, then rename it over the old one.

#include <filesystem>
#include <functional>
#include <string_view>

namespace quibbo {

// Temporary files start with this; folder listings leave them out.
inline constexpr std::string_view kTemporaryFilePrefix = ".quibbo-tmp-";

// False (with a diagnostic naming the file) when the file could not be written;
// the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Runs after the temporary file is complete and before the rename; tests use it
// to stop the program at the worst moment.
void SetBeforeRenameHookForTesting(std::function<void(const std::filesystem::path& temporary)> hook);

}  // namespace quibbo
