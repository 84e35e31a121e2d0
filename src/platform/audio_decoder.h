#pragma once
// Decodes one sound file with FFmpeg (WMA 1 and 2, WAV, and whatever else it
// reads) to the engine's PCM format, a piece at a time, so that music can be
// streamed from its file instead of being held whole.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pcm_reader.h"

namespace quibbo {

class AudioDecoder final : public PcmReader {
public:
    struct OpenResult {
        std::unique_ptr<AudioDecoder> decoder;
        std::string error;  // a description fit for the player, when there is no decoder
    };
    static OpenResult Open(const std::string& hostPath);

    ~AudioDecoder() override;
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    // The length the file announces, in frames; -1 when it does not say.
    std::int64_t AnnouncedFrames() const;

    std::size_t Read(std::int16_t* out, std::size_t frames) override;
    // Exact for the start of any file and anywhere in PCM files; in WMA files,
    // whose packets carry coarse times, it may land up to a tenth of a second early.
    void SeekToFrame(std::int64_t frame) override;
    std::size_t BufferBytes() const override;

    // Packets the decoder refused so far; they are skipped, as players do.
    int DamagedPackets() const;

    // Reads the rest of the sound.
    std::vector<std::int16_t> ReadToEnd();

private:
    struct Impl;
    explicit AudioDecoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

// The description of an FFmpeg error code.
std::string DescribeAvError(int code);

}  // namespace quibbo
