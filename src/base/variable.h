#pragma once
// A named value: script variables and the layers a puzzle piece carries. Every
// value the engine makes is text.

#include <string>

namespace quibbo {

struct variable {
    std::string m_strName;
    std::string m_strType;
    std::string m_pValue;
};

}  // namespace quibbo
