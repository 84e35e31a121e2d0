#pragma once
// Writes sound files with FFmpeg's encoders: how the tests, the benchmarks and
// the demo title make the WMA and WAV files they need instead of fetching any.

#include <string>

#include "platform/audio_format.h"

namespace quibbo {

enum class AudioFileKind { WmaV1, WmaV2, Wav };

// Writes `sound` to a file on the host; false with the reason in `error`.
// WMA frames are whole, so a WMA file ends in up to two frames of silence.
bool WriteAudioFile(const std::string& hostPath, const PcmSound& sound, AudioFileKind kind,
                    std::string& error);

// A sine tone at `amplitude` (0..1 of full scale), the same on every channel.
PcmSound MakeTone(double seconds, double frequency, int sampleRate = kAudioSampleRate,
                  int channels = kAudioChannels, double amplitude = 0.5);

}  // namespace quibbo
