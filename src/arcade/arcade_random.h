#pragma once
// The draws the arcade games make, all from the engine's seeded generator so
// that a replay with a fixed seed plays the same game.

#include "base/vb_math.h"

namespace quibbo {

// Seeds the generator from the engine clock (the games do this before their draws).
void ReseedFromClock();
// round(r * scale + offset) with a fresh r in [0, 1), halves to even.
Int16 RoundedRandom(double scale, double offset);

}  // namespace quibbo
