#pragma once
// The SF_ family: the case-blind find, count, cut, remove and replace functions
// that messages, names and script lines are taken apart with. Positions count
// from 1. An empty needle, or one that does not occur, leaves the text unchanged.

#include <string>
#include <string_view>

namespace quibbo {

bool SF_isNothing(std::string_view text);
// Overlapping occurrences, compared exactly.
int SF_count(std::string_view text, std::string_view needle);
int SF_countWords(std::string_view text);
// Word `number` (from 1) of SF_unSpace(text); empty when out of range.
std::string SF_getWord(std::string_view text, int number);
int SF_InstrRev(std::string_view text, std::string_view needle);

std::string SF_remove(std::string_view text, std::string_view needle);
std::string SF_removeRev(std::string_view text, std::string_view needle);
std::string SF_removeAllOnce(std::string_view text, std::string_view needle);
std::string SF_removeAll(std::string_view text, std::string_view needle);

std::string SF_replace(std::string_view text, std::string_view needle, std::string_view replacement);
std::string SF_replaceRev(std::string_view text, std::string_view needle,
                          std::string_view replacement);
std::string SF_replaceAllOnce(std::string_view text, std::string_view needle,
                              std::string_view replacement);
std::string SF_replaceAll(std::string_view text, std::string_view needle,
                          std::string_view replacement);

std::string SF_splitLeft(std::string_view text, std::string_view needle);
std::string SF_splitRight(std::string_view text, std::string_view needle);
// Trimmed at both ends, every run of spaces inside made one space.
std::string SF_unSpace(std::string_view text);

}  // namespace quibbo
