/*
 * Holds thin wrappers over the file layer and the string helpers used by content readers.
 * OpenTextStream is the only one that tells the user about a missing file. FileHasLine reads
 * through the file layer directly and answers false quietly. The split and join helpers work on
 * exact delimiters, with no trimming.
 */
#include "content/text_files.h"

#include "base/file_layer.h"
#include "base/global_variables.h"
#include "base/string_functions.h"
#include "base/vb_text.h"
#include "platform/platform.h"

namespace quibbo {

std::optional<TextStream> OpenTextStream(std::string_view path, IOMode mode, bool create) {
    // When `create` is set, existence is not checked and the file layer opens or makes the file.
    if (!create && !Files().FileExists(path)) {
        Platform().shell().ShowMessageBox("File " + Files().DisplayPath(path) + " not found",
                                          kProgramTitle, MessageBoxButtons::Ok);
        return std::nullopt;
    }
    return Files().OpenTextFile(path, mode, create);
}

bool FileExists(std::string_view path) {
    return Files().FileExists(path);
}

void DeleteFileIfExists(std::string_view path) {
    if (Files().FileExists(path)) {
        Files().DeleteFile(path);
    }
}

bool FileHasLine(std::string_view path, std::string_view text) {
    // Unlike OpenTextStream, a missing or unopenable file here just gives false, with no message
    // box.
    auto stream = Files().OpenTextFile(path, IOMode::ForReading, false);
    if (!stream) {
        return false;
    }
    const std::string_view wanted = TrimBlanks(text);
    while (!stream->AtEndOfStream()) {
        if (EqualsNoCase(TrimBlanks(stream->ReadLine()), wanted)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    // An empty delimiter needs its own case. `find` would match it at `start` every time, and
    // `start` would never advance.
    if (delimiter.empty()) {
        if (!text.empty()) {
            pieces.emplace_back(text);
        }
        return pieces;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(delimiter, start);
        // For example, "a,,b," split on "," gives "a" and "b": the empty piece between the commas
        // and the one after the last are dropped.
        const std::string_view piece =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!piece.empty()) {
            pieces.emplace_back(piece);
        }
        if (end == std::string_view::npos) {
            return pieces;
        }
        start = end + delimiter.size();
    }
}

std::string JoinFrom(const std::vector<std::string>& words, std::size_t first,
                     std::string_view delimiter) {
    std::string joined;
    for (std::size_t i = first; i < words.size(); ++i) {
        // For example, {"x","y","z"} from 1 with " " gives "y z". A `first` at or past the size
        // gives "".
        if (i > first) {
            joined += delimiter;
        }
        joined += words[i];
    }
    return joined;
}

Int16 MinInteger(Int16 a, Int16 b) {
    return a < b ? a : b;
}

Int16 MaxInteger(Int16 a, Int16 b) {
    return a > b ? a : b;
}

bool IsNothing(std::string_view text) {
    // The whole text must match, ignoring case; surrounding blanks are not trimmed here.
    return EqualsNoCase(text, "nothing");
}

std::string StripToolCursorWords(std::string_view name) {
    return SF_remove(SF_remove(name, "tool"), "cursor");
}

}  // namespace quibbo
