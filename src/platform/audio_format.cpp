/*
 * Converts seconds to whole frames at 44.1 kHz, rounding to nearest, so 0.5 s gives 22050.
 */
#include "platform/audio_format.h"

#include <cmath>

namespace quibbo {

std::int64_t SecondsToFrames(double seconds) {
    return std::llround(seconds * kAudioSampleRate);
}

}  // namespace quibbo
