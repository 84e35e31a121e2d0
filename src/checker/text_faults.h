#pragma once
// How a text file may have been saved otherwise than as the game's 8-bit text:
// as UTF-16 or UTF-8, with bytes that are no character of the 8-bit code page,
// with lines ended by CR alone. The game reads such a file all the same (a
// UTF-8 byte-order mark is the file layer's to skip and to mention), but its
// names and words are then not what the maker typed.

#include <string>
#include <string_view>
#include <vector>

namespace quibbo {

struct TextFault {
    int line = 0;  // from 1, counted as the game counts lines
    std::string message;
};

// The first line showing each kind, in order of lines.
std::vector<TextFault> FindTextFaults(std::string_view bytes);

}  // namespace quibbo
