/*
 * Wraps a text stream with a line counter and a ReadingMark kept on the heap for the file.
 * ReadLine advances both, so Problem and CurrentReadingPlace both point at the line read last.
 * ReadRecord reads a fixed number of lines and reports a record cut short at its first line.
 */
#include "content/content_reader.h"

#include "base/diagnostics.h"
#include "base/file_layer.h"
#include "content/text_files.h"

namespace quibbo {

ContentReader::ContentReader(TextStream stream)
    : m_stream(std::move(stream)), m_mark(std::make_unique<ReadingMark>(m_stream.path(), 0)) {}

std::optional<ContentReader> ContentReader::Open(std::string_view path) {
    // Passing false for `create` means a missing file shows the "not found" message box.
    auto stream = OpenTextStream(path, IOMode::ForReading, false);
    if (!stream) {
        return std::nullopt;
    }
    return ContentReader(std::move(*stream));
}

std::optional<ContentReader> ContentReader::OpenIfExists(std::string_view path) {
    // Existence is checked first so that the message box in Open never appears for a missing file.
    if (!Files().FileExists(path)) {
        return std::nullopt;
    }
    return Open(path);
}

std::string ContentReader::ReadLine() {
    // At the end of the stream the count does not advance, so the number stays on the last real
    // line.
    if (!AtEnd()) {
        m_mark->SetLine(++m_lineNumber);
    }
    return m_stream.ReadLine();
}

void ContentReader::Problem(std::string_view text) const {
    ProblemAt(m_lineNumber, text);
}

void ContentReader::ProblemAt(int line, std::string_view text) const {
    ReportContentProblem(path(), line, text);
}

std::optional<std::vector<std::string>> ContentReader::ReadRecord(int count,
                                                                  std::string_view what) {
    std::vector<std::string> lines;
    const int start = m_lineNumber + 1;
    for (int i = 0; i < count; ++i) {
        if (AtEnd()) {
            ProblemAt(start, std::string("the file ends inside ") + std::string(what));
            return std::nullopt;
        }
        lines.push_back(ReadLine());
    }
    return lines;
}

}  // namespace quibbo
