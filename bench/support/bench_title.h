#pragma once
// Writing the generated titles the benchmarks load: text files with CR LF
// line ends, and plain 24-bit bitmaps.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace quibbo::bench {

// "a\nb" becomes the lines a and b, each ended by CR LF.
inline void WriteLines(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        out << text.substr(start, end - start) << "\r\n";
        if (end == std::string::npos) {
            return;
        }
        start = end + 1;
    }
}

// A bitmap of one grey-blue colour.
inline void WriteBitmap(const std::filesystem::path& file, int width, int height) {
    const int row = (width * 3 + 3) / 4 * 4;
    const int size = 54 + row * height;
    std::string bytes(static_cast<std::size_t>(size), '\x60');
    const auto put = [&](int at, std::uint32_t value, int n) {
        for (int i = 0; i < n; ++i) {
            bytes[static_cast<std::size_t>(at + i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, static_cast<std::uint32_t>(size), 4);
    put(6, 0, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(30, 0, 4);
    put(34, static_cast<std::uint32_t>(row * height), 4);
    put(38, 2835, 4);
    put(42, 2835, 4);
    put(46, 0, 4);
    put(50, 0, 4);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace quibbo::bench
