/*
 * Serves a clip's samples from its in-memory PCM through the PcmReader interface. OpenPcmReader
 * picks between this reader and a file decoder, according to whether the clip is streamed.
 */
#include "platform/clip_reader.h"

#include <algorithm>
#include <cstring>

#include "platform/audio_decoder.h"

namespace quibbo {

std::size_t ClipReader::Read(std::int16_t* out, std::size_t frames) {
    // Held at zero, so a read position at or past the end gives no frames instead of a huge
    // unsigned count.
    const std::int64_t left = std::max<std::int64_t>(m_clip->frames - m_frame, 0);
    const std::size_t count = std::min<std::size_t>(frames, static_cast<std::size_t>(left));
    if (count == 0) {
        return 0;
    }
    // The PCM holds interleaved samples, so frame m_frame begins at sample m_frame *
    // kAudioChannels.
    std::memcpy(out, m_clip->pcm.data() + m_frame * kAudioChannels, count * kAudioBytesPerFrame);
    m_frame += static_cast<std::int64_t>(count);
    return count;
}

void ClipReader::SeekToFrame(std::int64_t frame) {
    m_frame = std::clamp<std::int64_t>(frame, 0, m_clip->frames);
}

PcmReaderResult OpenPcmReader(const std::shared_ptr<const AudioClip>& clip) {
    // Streamed clips are decoded from their host file; when that open fails, the null decoder and
    // its error are passed on unchanged.
    if (!clip->streamed) {
        return {std::make_unique<ClipReader>(clip), {}};
    }
    auto opened = AudioDecoder::Open(clip->hostPath);
    return {std::move(opened.decoder), std::move(opened.error)};
}

}  // namespace quibbo
