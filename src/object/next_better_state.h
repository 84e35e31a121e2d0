#pragma once
// The "better" count of a patient getting well: default, better1, better2...

#include <string>

namespace quibbo {

// "default" gives "better1", "betterN" gives "better(N+1)"; any other name,
// including "better" without a whole number after it, gives itself.
std::string NextBetterState(const std::string& state);

}  // namespace quibbo
