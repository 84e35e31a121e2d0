/*
 * Checks the SF_ string helpers and a few text_files helpers against fixed cases. The cases cover
 * counting, reverse search with 1-based positions and 0 for not found, collapsing and picking
 * words, and edits that remove, replace or split on a needle. Helpers of different signatures are
 * wrapped to one shape, so a single table drives every edit. An empty needle leaves text unchanged
 * throughout.
 */
#include "base/string_functions.h"

#include <gtest/gtest.h>

#include "content/text_files.h"

namespace quibbo {
namespace {

TEST(StringFunctions, CountAndPosition) {
    // aaa holds aa starting at positions 1 and 2, so overlapping matches both count.
    EXPECT_EQ(SF_count("aaa", "aa"), 2);  // overlapping
    EXPECT_EQ(SF_count("ABC", "abc"), 0); // exact, although found ignoring case
    EXPECT_EQ(SF_count("abc", ""), 0);
    // The C literal is a\b\c, five characters, and its last backslash is the fourth of them.
    EXPECT_EQ(SF_InstrRev("a\\b\\c", "\\"), 4);
    EXPECT_EQ(SF_InstrRev("Tool", "tool"), 1);
    EXPECT_EQ(SF_InstrRev("abc", ""), 0);
    EXPECT_EQ(SF_InstrRev("abc", "x"), 0);
    EXPECT_TRUE(SF_isNothing(""));
    EXPECT_FALSE(SF_isNothing(" "));
}

TEST(StringFunctions, Words) {
    EXPECT_EQ(SF_unSpace("  a   b "), "a b");
    EXPECT_EQ(SF_unSpace("   "), "");
    EXPECT_EQ(SF_countWords("  a   b  c "), 3);
    EXPECT_EQ(SF_countWords("   "), 0);
    const struct {
        const char* text;
        int number;
        const char* word;
    } cases[] = {{"a b c", 2, "b"}, {"a b c", 4, ""}, {"a b c", 0, ""}, {"a b c", -1, ""},
                 {"a b c", 3, "c"}, {"  one  ", 1, "one"}, {"one", 2, ""}, {"x  y", 2, "y"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SF_getWord(c.text, c.number), c.word) << c.text << " #" << c.number;
    }
}

// One row of the edit table: the helper, its three inputs and the expected text, with name printed
// when a row does not match.
struct EditCase {
    const char* name;
    std::string (*edit)(std::string_view, std::string_view, std::string_view);
    const char* text;
    const char* needle;
    const char* replacement;
    const char* result;
};

// These adapters give the two-argument helpers the table's three-argument shape and ignore the
// replacement.
std::string Remove(std::string_view t, std::string_view n, std::string_view) { return SF_remove(t, n); }
std::string RemoveRev(std::string_view t, std::string_view n, std::string_view) { return SF_removeRev(t, n); }
std::string RemoveAllOnce(std::string_view t, std::string_view n, std::string_view) { return SF_removeAllOnce(t, n); }
std::string RemoveAll(std::string_view t, std::string_view n, std::string_view) { return SF_removeAll(t, n); }
std::string SplitLeft(std::string_view t, std::string_view n, std::string_view) { return SF_splitLeft(t, n); }
std::string SplitRight(std::string_view t, std::string_view n, std::string_view) { return SF_splitRight(t, n); }

TEST(StringFunctions, EditsTable) {
    // removeAllOnce makes one pass without rescanning joins, so aabb becomes ab while abab becomes
    // empty; removeAll repeats, aabb to ab to empty. replaceAllOnce skips inserted text, so aa
    // with a to ba gives baba; replaceAll stops after one pass when the replacement contains the
    // needle, so aaa becomes aaaaaa, and otherwise shrinks aaaa to aa to a.
    const EditCase cases[] = {
        {"remove ignores case", Remove, "scalpeltool", "TOOL", "", "scalpel"},
        {"remove first only", Remove, "abab", "ab", "", "ab"},
        {"remove missing", Remove, "abc", "x", "", "abc"},
        {"remove empty needle", Remove, "abc", "", "", "abc"},
        {"removeRev last", RemoveRev, "abXab", "AB", "", "abX"},
        {"removeAllOnce joins", RemoveAllOnce, "aabb", "ab", "", "ab"},
        {"removeAllOnce rejoin after", RemoveAllOnce, "abab", "ab", "", ""},
        {"removeAll repeats", RemoveAll, "aabb", "ab", "", ""},
        {"removeAll exact test", RemoveAll, "ABC", "b", "", "ABC"},
        {"removeAll empty needle", RemoveAll, "abc", "", "", "abc"},
        {"replace first", SF_replace, "a-b-c", "-", "+", "a+b-c"},
        {"replace same ignoring case", SF_replace, "aXb", "x", "X", "aXb"},
        {"replaceRev last", SF_replaceRev, "a-b-c", "-", "+", "a-b+c"},
        {"replaceAllOnce skips inserted", SF_replaceAllOnce, "aa", "a", "ba", "baba"},
        {"replaceAllOnce ignores case", SF_replaceAllOnce, "xAx", "a", "b", "xbx"},
        {"replaceAll one pass when growing", SF_replaceAll, "aaa", "a", "aa", "aaaaaa"},
        {"replaceAll until gone", SF_replaceAll, "aaaa", "aa", "a", "a"},
        {"replaceAll same", SF_replaceAll, "abc", "b", "B", "abc"},
        {"splitLeft", SplitLeft, "cs_hall", "_", "", "cs"},
        {"splitLeft missing", SplitLeft, "cshall", "_", "", "cshall"},
        {"splitRight", SplitRight, "toobj_doctor_x", "TOOBJ_", "", "doctor_x"},
        {"splitRight missing", SplitRight, "abc", "z", "", "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.edit(c.text, c.needle, c.replacement), c.result) << c.name;
    }
}

// Traced: aaab, aaba, abaa, baaa; the last holds no ab, so the loop ends there.
TEST(StringFunctions, ReplaceAllStopsOnEndlessContent) {
    // "ab" -> "ba" never grows the text but keeps making new pairs for a while;
    // it must settle rather than loop.
    EXPECT_EQ(SF_replaceAll("aaab", "ab", "ba"), "baaa");
}

// Leading, doubled and trailing delimiters produce no empty pieces, and an empty delimiter leaves
// the text as a single piece.
TEST(TextFiles, SplitNonEmpty) {
    const struct {
        const char* text;
        const char* delimiter;
        std::vector<std::string> pieces;
    } cases[] = {
        {"_cs__hall", "_", {"cs", "hall"}},
        {"", "_", {}},
        {"___", "_", {}},
        {"a::b", "::", {"a", "b"}},
        {"A_b", "a", {"A_b"}},  // the delimiter is compared exactly
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitNonEmpty(c.text, c.delimiter), c.pieces) << c.text;
    }
}

// StripToolCursorWords removes the words tool and cursor ignoring case, each at most once.
TEST(TextFiles, IntegersAndToolNames) {
    EXPECT_EQ(MinInteger(-3, 2), -3);
    EXPECT_EQ(MaxInteger(-3, 2), 2);
    EXPECT_EQ(StripToolCursorWords("scalpeltool"), "scalpel");
    EXPECT_EQ(StripToolCursorWords("ScalpelCursor"), "Scalpel");
    EXPECT_EQ(StripToolCursorWords("toolcursortool"), "tool");  // first of each only
}

}  // namespace
}  // namespace quibbo
