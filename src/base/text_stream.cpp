/*
 * Holds a whole file's text in memory with a read position. A reading stream hands out lines from
 * m_content, while a writing stream appends to it and passes the text to the Commit callback once,
 * on Close or on destruction. Move construction marks the source as closed.
 */
#include "base/text_stream.h"

#include "base/diagnostics.h"

namespace quibbo {

TextStream::TextStream(std::string path, std::string content, bool writable, Commit commit)
    : m_path(std::move(path)),
      m_content(std::move(content)),
      m_writable(writable),
      m_commit(std::move(commit)) {}

TextStream TextStream::ForReading(std::string path, std::string content) {
    return TextStream(std::move(path), std::move(content), false, nullptr);
}

TextStream TextStream::ForWriting(std::string path, std::string content, Commit commit) {
    return TextStream(std::move(path), std::move(content), true, std::move(commit));
}

TextStream::TextStream(TextStream&& other) noexcept
    : m_path(std::move(other.m_path)),
      m_content(std::move(other.m_content)),
      m_position(other.m_position),
      m_writable(other.m_writable),
      m_closed(other.m_closed),
      m_commit(std::move(other.m_commit)) {
    other.m_closed = true;  // only the new stream commits
}

TextStream::~TextStream() {
    Close();
}

bool TextStream::CheckReadable() {
    if (m_writable || m_closed) {
        ReportProblemOnce("read " + m_path, "the file " + m_path + " is not open for reading");
        return false;
    }
    return true;
}

bool TextStream::CheckWritable() {
    if (!m_writable || m_closed) {
        ReportProblemOnce("write " + m_path, "the file " + m_path + " is not open for writing");
        return false;
    }
    return true;
}

std::string TextStream::ReadLine() {
    // Returns empty both at the end and on a writing or closed stream, so an empty string alone
    // does not tell a blank line from the end; AtEndOfStream does.
    if (!CheckReadable() || AtEndOfStream()) {
        return {};
    }
    // For "a\r\nb" at 0: end is 1 (the CR) and next is 2, then the LF at 2 makes next 3, so "a" is
    // returned and "b" is read next; a lone CR or LF moves past one byte.
    std::size_t end = m_content.find_first_of("\r\n", m_position);
    std::size_t next = end == std::string::npos ? m_content.size() : end + 1;
    if (end == std::string::npos) {
        end = m_content.size();
    } else if (m_content[end] == '\r' && next < m_content.size() && m_content[next] == '\n') {
        ++next;
    }
    std::string line = m_content.substr(m_position, end - m_position);
    m_position = next;
    return line;
}

std::string TextStream::ReadAll() {
    if (!CheckReadable()) {
        return {};
    }
    std::string rest = m_content.substr(m_position);
    m_position = m_content.size();
    return rest;
}

bool TextStream::AtEndOfStream() const {
    // A writing stream counts as at its end, so a read loop over it stops at once.
    return m_writable || m_closed || m_position >= m_content.size();
}

void TextStream::WriteLine(std::string_view text) {
    Write(text);
    Write("\r\n");
}

void TextStream::Write(std::string_view text) {
    if (CheckWritable()) {
        m_content += text;
    }
}

bool TextStream::Close() {
    if (m_closed) {
        return true;
    }
    m_closed = true;
    // Reading streams and streams without a callback report success; otherwise the callback's
    // result is what Close returns.
    const bool written = !m_writable || !m_commit || m_commit(m_content);
    // The text is freed after the commit; a second Close returns true without calling the callback
    // again.
    m_content.clear();
    m_content.shrink_to_fit();
    return written;
}

}  // namespace quibbo
