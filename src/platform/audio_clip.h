#pragma once
// One sound file as the cache holds it. Short sounds are decoded whole, once,
// and shared by every player of the file; long ones (music) keep only what a
// player needs to stream them from the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio_format.h"

namespace quibbo {

struct AudioClip {
    std::string hostPath;
    // Length in frames: exact for decoded clips, the container's word for streamed ones.
    std::int64_t frames = 0;
    // The whole sound in the engine's format; empty for a streamed clip.
    std::vector<std::int16_t> pcm;
    bool streamed = false;

    double Duration() const { return FramesToSeconds(frames); }
    std::size_t PcmBytes() const { return pcm.size() * sizeof(std::int16_t); }
};

}  // namespace quibbo
