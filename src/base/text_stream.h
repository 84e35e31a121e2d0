#pragma once
// An open text file of 8-bit lines, read or written from its start in one
// direction. Reading takes lines ended by CR LF, by LF alone or by CR alone
// (old editors wrote each); writing ends every line with CR LF. A written
// stream reaches the disk whole, atomically, when it is closed (or destroyed).

#include <functional>
#include <string>
#include <string_view>

namespace quibbo {

enum class IOMode { ForReading = 1, ForWriting = 2, ForAppending = 8 };

class TextStream {
public:
    using Commit = std::function<bool(std::string_view bytes)>;

    static TextStream ForReading(std::string path, std::string content);
    // `content` is what an appending stream starts from.
    static TextStream ForWriting(std::string path, std::string content, Commit commit);

    TextStream(TextStream&& other) noexcept;
    TextStream& operator=(TextStream&&) = delete;
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;
    ~TextStream();

    const std::string& path() const { return m_path; }

    std::string ReadLine();
    std::string ReadAll();
    bool AtEndOfStream() const;

    void WriteLine(std::string_view text);
    void Write(std::string_view text);

    // Writes the file; false when it could not be written (the old file stays).
    bool Close();

private:
    TextStream(std::string path, std::string content, bool writable, Commit commit);
    bool CheckWritable();
    bool CheckReadable();

    std::string m_path;
    std::string m_content;
    std::size_t m_position = 0;
    bool m_writable = false;
    bool m_closed = false;
    Commit m_commit;
};

}  // namespace quibbo
