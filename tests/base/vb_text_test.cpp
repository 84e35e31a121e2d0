/*
 * Tests comparison, search, ordering and hashing of byte strings in which only letters fold,
 * including accented letters of a Western single-byte code page, and trimming of spaces alone or
 * of spaces and tabs.
 */
#include "base/vb_text.h"

#include <gtest/gtest.h>

namespace quibbo {
namespace {

TEST(VbText, FoldsWesternLettersOnly) {
    EXPECT_TRUE(EqualsNoCase("Doctor", "dOCTOR"));
    EXPECT_TRUE(EqualsNoCase("\xC9t\xE9", "\xE9T\xC9"));  // Été / éTÉ in the Western code page
    EXPECT_FALSE(EqualsNoCase("\xD7", "\xF7"));          // × and ÷ are not letters
    EXPECT_FALSE(EqualsNoCase("[", "{"));                // nor are the bytes 32 apart in ASCII
    EXPECT_FALSE(EqualsNoCase("abc", "abcd"));
}

TEST(VbText, FindsIgnoringCase) {
    EXPECT_EQ(FindNoCase("toobj_Doctor_runstate", "DOCTOR"), 6u);
    // The third argument is the start index; these positions are 0-based, and an empty needle
    // gives kNotFound.
    EXPECT_EQ(FindNoCase("aXa", "a", 1), 2u);
    EXPECT_EQ(FindNoCase("abc", ""), kNotFound);
    EXPECT_EQ(FindNoCase("ab", "abc"), kNotFound);
    EXPECT_EQ(FindLastNoCase("a\\b\\c", "\\"), 3u);
    EXPECT_EQ(FindLastNoCase("ABAB", "ab"), 2u);
}

TEST(VbText, OrdersAndHashesIgnoringCase) {
    // Strings equal ignoring case are neither less than the other, which keeps LessNoCase a strict
    // weak ordering.
    EXPECT_FALSE(LessNoCase{}("ABC", "abc"));
    EXPECT_FALSE(LessNoCase{}("abc", "ABC"));
    EXPECT_TRUE(LessNoCase{}("abc", "ABD"));
    EXPECT_EQ(HashNoCase{}("Hall"), HashNoCase{}("hALL"));
}

TEST(VbText, TrimsSpacesOrBlanks) {
    // TrimSpaces removes spaces only, and TrimBlanks removes tabs as well.
    EXPECT_EQ(TrimSpaces("  a b \t "), "a b \t");
    EXPECT_EQ(TrimBlanks(" \ta b\t "), "a b");
    EXPECT_EQ(TrimSpaces("   "), "");
}

}  // namespace
}  // namespace quibbo
