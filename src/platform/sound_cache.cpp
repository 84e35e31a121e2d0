/*
 * Keeps decoded clips in a map keyed by host path, alongside a recency list that the entries point
 * into. A hit moves its path to the front in constant time, and Trim evicts from the back. Decode
 * fully decodes a short sound; past the streaming threshold it only probes the sound and marks the
 * clip streamed, with no PCM.
 */
#include "platform/sound_cache.h"

#include "platform/audio_decoder.h"

namespace quibbo {

SoundCache::Result SoundCache::Load(const std::string& hostPath) {
    const auto found = m_entries.find(hostPath);
    if (found != m_entries.end()) {
        // splice relinks the existing node, so the iterator stored in the entry stays valid.
        m_recent.splice(m_recent.begin(), m_recent, found->second.recent);
        return {found->second.clip, {}};
    }
    Result result = Decode(hostPath);
    if (result.clip) {
        m_recent.push_front(hostPath);
        m_entries.emplace(hostPath, Entry{result.clip, m_recent.begin()});
        m_pcmBytes += result.clip->PcmBytes();
        Trim();
    }
    return result;
}

SoundCache::Result SoundCache::Decode(const std::string& hostPath) {
    ++m_decodes;
    auto opened = AudioDecoder::Open(hostPath);
    if (!opened.decoder) {
        return {nullptr, opened.error};
    }
    AudioDecoder& decoder = *opened.decoder;
    auto clip = std::make_shared<AudioClip>();
    clip->hostPath = hostPath;
    const std::int64_t announced = decoder.AnnouncedFrames();
    // Past the threshold, the frame count comes from the decoder's announcement, not from decoding
    // the whole file.
    if (announced > SecondsToFrames(m_options.streamAboveSeconds)) {
        // Music: prove that it decodes, then leave it to its players.
        std::int16_t probe[2 * kAudioChannels];
        if (decoder.Read(probe, 2) == 0) {
            return {nullptr, "its sound could not be decoded"};
        }
        clip->streamed = true;
        clip->frames = announced;
        return {clip, {}};
    }
    clip->pcm = decoder.ReadToEnd();
    clip->frames = static_cast<std::int64_t>(clip->pcm.size() / kAudioChannels);
    // Zero frames with no damaged packets still counts as a valid empty clip; only zero frames
    // with damage fails.
    if (clip->frames == 0 && decoder.DamagedPackets() > 0) {
        return {nullptr, "its sound could not be decoded"};
    }
    return {clip, {}};
}

void SoundCache::Trim() {
    // The newest clip always stays, however large.
    while (m_pcmBytes > m_options.budgetBytes && m_recent.size() > 1) {
        // The back of the list is the least recently used path.
        const auto oldest = m_entries.find(m_recent.back());
        m_pcmBytes -= oldest->second.clip->PcmBytes();
        m_entries.erase(oldest);
        m_recent.pop_back();
    }
}

SoundCache::Stats SoundCache::GetStats() const {
    Stats stats;
    stats.clips = m_entries.size();
    stats.pcmBytes = m_pcmBytes;
    stats.decodes = m_decodes;
    for (const auto& [path, entry] : m_entries) {
        stats.streamedClips += entry.clip->streamed ? 1 : 0;
    }
    return stats;
}

void SoundCache::Clear() {
    m_entries.clear();
    m_recent.clear();
    m_pcmBytes = 0;
}

}  // namespace quibbo
