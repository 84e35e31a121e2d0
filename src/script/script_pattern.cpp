#include "script/script_pattern.h"

#include "base/vb_text.h"

namespace quibbo {

ScriptPattern::ScriptPattern(std::string pattern) : m_text(std::move(pattern)) {
    const std::size_t star = m_text.find('*');
    if (star != std::string::npos) {
        m_hasStar = true;
        m_starFirst = star == 0;
        m_text.erase(star, 1);
    }
}

bool ScriptPattern::Matches(std::string_view value) const {
    if (!m_hasStar) {
        return EqualsNoCase(m_text, value);
    }
    if (m_text.empty()) {
        return !value.empty();  // a lone "*" takes any value but the empty one
    }
    // The value without the first occurrence, against the part before it (star
    // first) or the part after it (star later): equal lengths mean that the
    // first occurrence ends, or begins, the value.
    if (!m_starFirst) {
        return StartsWithNoCase(value, m_text);
    }
    return EndsWithNoCase(value, m_text) &&
           FindNoCase(value, m_text) == value.size() - m_text.size();
}

}  // namespace quibbo
