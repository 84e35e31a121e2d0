#pragma once
// Reads a content file line by line, counting lines, so that every complaint
// about the file names the file and the line. While open, the line read last
// is the reading place (content/reading_place.h).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_stream.h"
#include "content/reading_place.h"

namespace quibbo {

class ContentReader {
public:
    // Through OpenTextStream: a missing file gets the "not found" message box.
    static std::optional<ContentReader> Open(std::string_view path);
    // Quietly nothing when the file is missing.
    static std::optional<ContentReader> OpenIfExists(std::string_view path);

    bool AtEnd() const { return m_stream.AtEndOfStream(); }
    std::string ReadLine();
    // The number of the line read last (from 1).
    int LineNumber() const { return m_lineNumber; }
    // While it lives, problems without a place of their own belong to this
    // line of the file rather than to the line read last.
    ReadingMark ActOn(int line) const { return ReadingMark(path(), line); }
    const std::string& path() const { return m_stream.path(); }

    // One diagnostic naming the file and the line read last.
    void Problem(std::string_view text) const;
    void ProblemAt(int line, std::string_view text) const;

    // The `count` lines of a record; nothing (and a diagnostic) when the file
    // ends inside it.
    std::optional<std::vector<std::string>> ReadRecord(int count, std::string_view what);

private:
    explicit ContentReader(TextStream stream);

    TextStream m_stream;
    int m_lineNumber = 0;
    std::unique_ptr<ReadingMark> m_mark;  // on the heap: it stays put when the reader moves
};

}  // namespace quibbo
