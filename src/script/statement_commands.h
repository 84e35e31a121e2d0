#pragma once
// The command words of a script statement: the statement's first word,
// compared without regard to case. Interpret carries them out; the content
// checker tells a maker which first words are none of them.

#include <string_view>

namespace quibbo {

// The commands that take the second word as their argument; `Other` for the rest.
enum class StatementCommand { Mtp, Change, RunSound, RunState, Other };

StatementCommand CommandNamed(std::string_view word);

// A first word holding "showtype" makes the whole statement a message to the object itself.
bool IsShowTypeWord(std::string_view word);

// Whether the word does anything as a statement's first word.
bool IsCommandWord(std::string_view word);

}  // namespace quibbo
