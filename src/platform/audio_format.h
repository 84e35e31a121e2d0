#pragma once
// The one PCM format every sound is decoded to, whatever its file held: 16-bit
// signed stereo frames, interleaved, at 44.1 kHz. One format keeps the cache,
// the mixer and the silent device free of conversions.

#include <cstdint>
#include <vector>

namespace quibbo {

inline constexpr int kAudioSampleRate = 44100;
inline constexpr int kAudioChannels = 2;
inline constexpr int kAudioBytesPerFrame = kAudioChannels * static_cast<int>(sizeof(std::int16_t));

inline double FramesToSeconds(std::int64_t frames) {
    return static_cast<double>(frames) / kAudioSampleRate;
}

// Seconds to the nearest frame.
std::int64_t SecondsToFrames(double seconds);

// Samples at any rate and channel count; what sound files are made from.
struct PcmSound {
    int sampleRate = kAudioSampleRate;
    int channels = kAudioChannels;
    std::vector<std::int16_t> samples;  // interleaved

    std::int64_t Frames() const {
        return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
    }
};

}  // namespace quibbo
