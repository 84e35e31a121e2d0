#pragma once
// Case-blind handling of 8-bit text, the way content compares names: letters of
// the Western code page fold together (a/A, é/É), every other byte stands as it is.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quibbo {

inline constexpr std::size_t kNotFound = std::string_view::npos;

namespace detail {

// Windows-1252 lower-case mapping: ASCII, Latin-1 letters, and the few letters
// that code page keeps in 0x80-0x9F.
constexpr std::array<unsigned char, 256> MakeFoldTable() {
    std::array<unsigned char, 256> table{};
    for (int i = 0; i < 256; ++i) {
        table[i] = static_cast<unsigned char>(i);
    }
    for (int c = 'A'; c <= 'Z'; ++c) {
        table[c] = static_cast<unsigned char>(c + 32);
    }
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7) {
            table[c] = static_cast<unsigned char>(c + 32);
        }
    }
    table[0x8A] = 0x9A;
    table[0x8C] = 0x9C;
    table[0x8E] = 0x9E;
    table[0x9F] = 0xFF;
    return table;
}

inline constexpr auto kFoldTable = MakeFoldTable();

}  // namespace detail

// Every comparison of names goes through here: inline, as it is the hot path
// of parsing and running scripts.
inline char FoldCase(char c) {
    return static_cast<char>(detail::kFoldTable[static_cast<unsigned char>(c)]);
}
std::string FoldCase(std::string_view text);

bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);

// Index of the first occurrence of needle at or after `from`, ignoring case;
// kNotFound when there is none or the needle is empty.
std::size_t FindNoCase(std::string_view text, std::string_view needle, std::size_t from = 0);
// Index of the last occurrence, ignoring case; kNotFound when none or the needle is empty.
std::size_t FindLastNoCase(std::string_view text, std::string_view needle);
bool ContainsNoCase(std::string_view text, std::string_view needle);

// Ordering and hashing for keyed lists looked up without regard to case.
struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};
struct HashNoCase {
    std::size_t operator()(std::string_view text) const;
};
struct EqualNoCase {
    bool operator()(std::string_view a, std::string_view b) const { return EqualsNoCase(a, b); }
};

// Trims spaces only, as the content's own trimming does.
std::string_view TrimSpaces(std::string_view text);
// Trims spaces and tabs.
std::string_view TrimBlanks(std::string_view text);

}  // namespace quibbo
