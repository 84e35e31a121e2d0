/*
 * Implements the SF_ text functions on case-blind searching from vb_text, with a few exact
 * comparisons. Single replacements act on the first or last match; the All variants either make
 * one left-to-right pass or repeat passes until the needle no longer occurs, bounded by
 * kMaxPasses. Word functions first normalise spaces with SF_unSpace, then count or cut at single
 * spaces.
 */
#include "base/string_functions.h"

#include "base/diagnostics.h"
#include "base/vb_text.h"

namespace quibbo {
namespace {

// Repeated passes could only grow without end on pathological content; a pass
// count far beyond any real text stops them.
constexpr int kMaxPasses = 100000;

// Keeps the text before at, inserts the replacement, then keeps the text after the matched length:
// "abcde", at 1, length 2, "X" gives "aXde".
std::string ReplaceAt(std::string_view text, std::size_t at, std::size_t length,
                      std::string_view replacement) {
    std::string result(text.substr(0, at));
    result += replacement;
    result += text.substr(at + length);
    return result;
}

bool ContainsExactly(std::string_view text, std::string_view needle) {
    return text.find(needle) != std::string_view::npos;
}

// Case-blind, so replacing "Cat" with "cat" is a no-op that returns the text unchanged and cannot
// repeat forever.
bool ReplacementIsNeedle(std::string_view needle, std::string_view replacement) {
    return EqualsNoCase(needle, replacement);
}

// Stops when again fails, when a pass changes nothing (further passes would give the same text),
// or after kMaxPasses with a one-time report.
template <typename Pass, typename Again>
std::string RepeatPasses(std::string text, Pass pass, Again again) {
    for (int passes = 0; again(text); ++passes) {
        if (passes == kMaxPasses) {
            ReportProblemOnce("SF_repeat", "a text replacement did not settle; the text is cut short");
            break;
        }
        std::string next = pass(text);
        if (next == text) {
            break;
        }
        text = std::move(next);
    }
    return text;
}

}  // namespace

bool SF_isNothing(std::string_view text) {
    return text.empty();
}

// Each search resumes one past the last match, so overlaps count: "aaa" with "aa" gives 2.
int SF_count(std::string_view text, std::string_view needle) {
    if (needle.empty()) {
        return 0;
    }
    int count = 0;
    for (std::size_t at = text.find(needle); at != std::string_view::npos;
         at = text.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

// After SF_unSpace words are separated by exactly one space, so words = spaces + 1: "  a  b c "
// gives 3.
int SF_countWords(std::string_view text) {
    const std::string words = SF_unSpace(text);
    if (words.empty()) {
        return 0;
    }
    return 1 + SF_count(words, " ");
}

// The range check comes first, so each find(' ') in the loop is sure to find a space.
std::string SF_getWord(std::string_view text, int number) {
    if (number <= 0 || number > SF_countWords(text)) {
        return {};
    }
    const std::string words = SF_unSpace(text);
    std::string_view rest = words;
    for (int i = 1; i < number; ++i) {
        rest = rest.substr(rest.find(' ') + 1);
    }
    return std::string(rest.substr(0, rest.find(' ')));
}

// 1-based position of the last case-blind match, or 0 when there is none.
int SF_InstrRev(std::string_view text, std::string_view needle) {
    const std::size_t at = FindLastNoCase(text, needle);
    return at == kNotFound ? 0 : static_cast<int>(at) + 1;
}

std::string SF_remove(std::string_view text, std::string_view needle) {
    return SF_replace(text, needle, "");
}

std::string SF_removeRev(std::string_view text, std::string_view needle) {
    return SF_replaceRev(text, needle, "");
}

// The search resumes at the erase point and does not look back, so "aabb" with "ab" leaves "ab".
std::string SF_removeAllOnce(std::string_view text, std::string_view needle) {
    std::string result(text);
    std::size_t from = 0;
    for (std::size_t at; (at = FindNoCase(result, needle, from)) != kNotFound; from = at) {
        result.erase(at, needle.size());
    }
    return result;
}

// Passes repeat while the needle still occurs, so "aabb" with "ab" ends as "".
std::string SF_removeAll(std::string_view text, std::string_view needle) {
    if (needle.empty()) {
        return std::string(text);
    }
    return RepeatPasses(
        std::string(text), [&](const std::string& t) { return SF_removeAllOnce(t, needle); },
        [&](const std::string& t) { return ContainsExactly(t, needle); });
}

std::string SF_replace(std::string_view text, std::string_view needle,
                       std::string_view replacement) {
    const std::size_t at = FindNoCase(text, needle);
    if (at == kNotFound || ReplacementIsNeedle(needle, replacement)) {
        return std::string(text);
    }
    return ReplaceAt(text, at, needle.size(), replacement);
}

std::string SF_replaceRev(std::string_view text, std::string_view needle,
                          std::string_view replacement) {
    const std::size_t at = FindLastNoCase(text, needle);
    if (at == kNotFound || ReplacementIsNeedle(needle, replacement)) {
        return std::string(text);
    }
    return ReplaceAt(text, at, needle.size(), replacement);
}

// The next search starts after the inserted replacement, so it is never rescanned: "aa" with "a"
// replaced by "ab" gives "abab".
std::string SF_replaceAllOnce(std::string_view text, std::string_view needle,
                              std::string_view replacement) {
    std::string result(text);
    if (ReplacementIsNeedle(needle, replacement)) {
        return result;
    }
    for (std::size_t at = FindNoCase(result, needle); at != kNotFound;
         at = FindNoCase(result, needle, at + replacement.size())) {
        result.replace(at, needle.size(), replacement);
    }
    return result;
}

// When the replacement contains the needle, repeating could never settle, so only one pass is
// made. Otherwise passes repeat: "aaa" with "aa" replaced by "a" gives "aa", then "a".
std::string SF_replaceAll(std::string_view text, std::string_view needle,
                          std::string_view replacement) {
    if (needle.empty() || ReplacementIsNeedle(needle, replacement)) {
        return std::string(text);
    }
    if (ContainsNoCase(replacement, needle)) {
        return SF_replaceAllOnce(text, needle, replacement);
    }
    return RepeatPasses(
        std::string(text),
        [&](const std::string& t) { return SF_replaceAllOnce(t, needle, replacement); },
        [&](const std::string& t) { return ContainsNoCase(t, needle); });
}

std::string SF_splitLeft(std::string_view text, std::string_view needle) {
    const std::size_t at = FindNoCase(text, needle);
    return std::string(at == kNotFound ? text : text.substr(0, at));
}

std::string SF_splitRight(std::string_view text, std::string_view needle) {
    const std::size_t at = FindNoCase(text, needle);
    return std::string(at == kNotFound ? text : text.substr(at + needle.size()));
}

// Each pass halves runs of spaces: four spaces become two, then one.
std::string SF_unSpace(std::string_view text) {
    std::string result(TrimSpaces(text));
    while (ContainsExactly(result, "  ")) {
        result = SF_replaceAllOnce(result, "  ", " ");
    }
    return result;
}

}  // namespace quibbo
