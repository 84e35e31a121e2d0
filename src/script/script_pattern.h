#pragma once
// The pattern a script condition compares a variable with: without "*" the
// whole value, ignoring case; with "*" a test on the first occurrence of the
// rest of the pattern, so "*click" means "the first click ends the value" and
// "hand*" means "the value begins with hand".

#include <cstddef>
#include <string>
#include <string_view>

namespace quibbo {

class ScriptPattern {
public:
    ScriptPattern() = default;
    explicit ScriptPattern(std::string pattern);

    bool Matches(std::string_view value) const;

private:
    std::string m_text;  // the pattern with its first "*" taken out
    bool m_hasStar = false;
    bool m_starFirst = false;
};

}  // namespace quibbo
