/*
 * Builds the case-blind string operations on the single-byte FoldCase. MatchesAt compares a needle
 * against the text at an offset, byte by byte after folding. The equality, prefix, suffix and
 * search functions differ only in where they call it and in the length checks that guard it.
 * LessNoCase and HashNoCase fold the same way, so keys that differ only in case order and hash
 * alike.
 */
#include "base/vb_text.h"


namespace quibbo {
namespace {

// Reads needle.size() bytes from `at` with no bounds check; each caller first makes sure they lie
// inside the text.
bool MatchesAt(std::string_view text, std::size_t at, std::string_view needle) {
    for (std::size_t i = 0; i < needle.size(); ++i) {
        if (FoldCase(text[at + i]) != FoldCase(needle[i])) {
            return false;
        }
    }
    return true;
}

std::string_view TrimChars(std::string_view text, std::string_view chars) {
    const auto first = text.find_first_not_of(chars);
    // Empty or all-trimmed text gives an empty view.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(chars);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = FoldCase(c);
    }
    return folded;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && MatchesAt(a, 0, b);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && MatchesAt(text, 0, prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && MatchesAt(text, text.size() - suffix.size(), suffix);
}

std::size_t FindNoCase(std::string_view text, std::string_view needle, std::size_t from) {
    // A `from` past the last possible start also yields kNotFound, as the loop below then runs
    // zero times.
    if (needle.empty() || needle.size() > text.size()) {
        return kNotFound;
    }
    for (std::size_t at = from; at + needle.size() <= text.size(); ++at) {
        if (MatchesAt(text, at, needle)) {
            return at;
        }
    }
    return kNotFound;
}

std::size_t FindLastNoCase(std::string_view text, std::string_view needle) {
    if (needle.empty() || needle.size() > text.size()) {
        return kNotFound;
    }
    // Starts one past the last possible start and decrements before testing, so index 0 is tried
    // without unsigned wrap: with text "abab" and needle "ab", it tries 2 first and returns it.
    for (std::size_t at = text.size() - needle.size() + 1; at-- > 0;) {
        if (MatchesAt(text, at, needle)) {
            return at;
        }
    }
    return kNotFound;
}

bool ContainsNoCase(std::string_view text, std::string_view needle) {
    return FindNoCase(text, needle) != kNotFound;
}

bool LessNoCase::operator()(std::string_view a, std::string_view b) const {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Bytes compare as unsigned, so folded letters above 0x7F sort after ASCII.
        const auto ca = static_cast<unsigned char>(FoldCase(a[i]));
        const auto cb = static_cast<unsigned char>(FoldCase(b[i]));
        if (ca != cb) {
            return ca < cb;
        }
    }
    // When one string is a prefix of the other, the shorter sorts first: "ab" comes before "AbC".
    return a.size() < b.size();
}

std::size_t HashNoCase::operator()(std::string_view text) const {
    std::size_t hash = 14695981039346656037ull;  // FNV-1a
    for (char c : text) {
        hash ^= static_cast<unsigned char>(FoldCase(c));
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string_view TrimSpaces(std::string_view text) {
    return TrimChars(text, " ");
}

std::string_view TrimBlanks(std::string_view text) {
    return TrimChars(text, " \t");
}

}  // namespace quibbo
