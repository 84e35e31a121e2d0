/*
 * Both functions use the platform's shared generator: ReseedFromClock reseeds it, and
 * RoundedRandom scales one draw from it and rounds the result.
 */
#include "arcade/arcade_random.h"

#include "platform/platform.h"

namespace quibbo {

void ReseedFromClock() {
    Platform().random().Randomize();
}

Int16 RoundedRandom(double scale, double offset) {
    return CInt(static_cast<double>(Platform().random().Rnd()) * scale + offset);
}

}  // namespace quibbo
