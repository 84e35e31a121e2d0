/*
 * Declares the in-memory reader: it keeps a shared reference to the clip so the PCM stays alive
 * while it reads, and it reports no buffer memory of its own.
 */
#pragma once
// Reads a decoded clip from the cache's memory.

#include <memory>

#include "platform/audio_clip.h"
#include "platform/pcm_reader.h"

namespace quibbo {

class ClipReader final : public PcmReader {
public:
    explicit ClipReader(std::shared_ptr<const AudioClip> clip) : m_clip(std::move(clip)) {}

    std::size_t Read(std::int16_t* out, std::size_t frames) override;
    void SeekToFrame(std::int64_t frame) override;
    std::size_t BufferBytes() const override { return 0; }

private:
    std::shared_ptr<const AudioClip> m_clip;
    // The next frame to read; SeekToFrame keeps it within 0 to the clip's frame count, and Read
    // advances it.
    std::int64_t m_frame = 0;
};

}  // namespace quibbo
