#pragma once
// Where the engine is in the title's text files: the line it acts on in the
// innermost file it has open for reading. A problem met meanwhile that has no
// place of its own (a file that line names is missing, a word on it means
// nothing) belongs there; the content checker reports it so.

#include <optional>
#include <string>
#include <string_view>

namespace quibbo {

struct ReadingPlace {
    std::string path;  // as the file was opened
    int line = 0;      // from 1; 0 before its first line is read
};

// The innermost place; none when no content file is open.
std::optional<ReadingPlace> CurrentReadingPlace();

// One diagnostic about the line being acted on ("PATH:LINE: text"), or the
// bare text outside every file; each once.
void ReportAtReadingPlace(std::string_view text);

// A place on the stack of places while it lives. A reader keeps one for its
// file and moves its line on as it reads; a loader that acts on a line after
// reading past it (a record read whole) names that line with one of its own.
class ReadingMark {
public:
    // An empty path marks nothing.
    ReadingMark(std::string path, int line);
    ~ReadingMark();
    ReadingMark(const ReadingMark&) = delete;
    ReadingMark& operator=(const ReadingMark&) = delete;

    void SetLine(int line) { m_place.line = line; }
    const std::string& path() const { return m_place.path; }

private:
    ReadingPlace m_place;
};

}  // namespace quibbo
