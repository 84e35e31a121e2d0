#pragma once
// The first two space-separated words of a script line, without copies: lines
// are taken apart for every mouse action, and only these two words ever count
// (a statement's command and argument, a line's keyword).

#include <string_view>

namespace quibbo {

struct StatementWords {
    std::string_view first;   // empty when the line has no words
    std::string_view second;  // empty when it has fewer than two
};

inline StatementWords FirstTwoWords(std::string_view line) {
    StatementWords words;
    std::string_view* next[] = {&words.first, &words.second};
    std::size_t at = 0;
    for (std::string_view* word : next) {
        at = line.find_first_not_of(' ', at);
        if (at == std::string_view::npos) {
            break;
        }
        const std::size_t end = line.find(' ', at);
        *word = line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (end == std::string_view::npos) {
            break;
        }
        at = end;
    }
    return words;
}

}  // namespace quibbo
