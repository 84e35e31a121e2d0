/*
 * Moves a recovery state name one step on. A case-insensitive "default" starts the count at
 * "better1". A name holding "better" is raised by one when the text left after removing "better"
 * is a whole number. Any other name comes back unchanged.
 */
#include "object/next_better_state.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "base/string_functions.h"
#include "base/vb_text.h"

namespace quibbo {

std::string NextBetterState(const std::string& state) {
    if (EqualsNoCase(state, "default")) {
        return "better1";
    }
    if (!ContainsNoCase(state, "better")) {
        return state;
    }
    const std::string rest = SF_remove(state, "better");
    // The nine-digit limit keeps the value at most 999999999, so from_chars always fits it in an
    // int and adding one cannot overflow. For example, "better7" leaves "7" and gives "better8".
    // "better" alone leaves nothing and comes back as it is.
    const bool wholeNumber =
        !rest.empty() && rest.size() <= 9 &&
        std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!wholeNumber) {
        return state;
    }
    int number = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), number);
    return "better" + std::to_string(number + 1);
}

}  // namespace quibbo
