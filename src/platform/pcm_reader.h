#pragma once
// A forward cursor over a sound in the engine's PCM format, from which a player
// fills its device buffers.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace quibbo {

struct AudioClip;

class PcmReader {
public:
    virtual ~PcmReader() = default;

    // Copies up to `frames` frames to `out`; fewer only at the end of the sound.
    virtual std::size_t Read(std::int16_t* out, std::size_t frames) = 0;
    // The next Read starts at this frame (the end, when it lies beyond).
    virtual void SeekToFrame(std::int64_t frame) = 0;
    // Bytes this reader holds besides the shared clip.
    virtual std::size_t BufferBytes() const = 0;
};

struct PcmReaderResult {
    std::unique_ptr<PcmReader> reader;
    std::string error;  // why there is no reader
};

// A decoded clip is read from memory; a streamed one is decoded from its file.
PcmReaderResult OpenPcmReader(const std::shared_ptr<const AudioClip>& clip);

}  // namespace quibbo
