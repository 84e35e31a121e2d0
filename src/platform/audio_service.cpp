/*
 * Opens voices over the shared cache and reports the cache's memory use; the device's own voice
 * comes from the subclass's MakeVoice.
 */
#include "platform/audio_service.h"

namespace quibbo {

AudioService::VoiceResult AudioService::OpenVoice(const std::string& hostPath,
                                                  const std::string& name) {
    SoundCache::Result loaded = m_cache.Load(hostPath);
    // A failed load passes its error on with no voice.
    if (!loaded.clip) {
        return {nullptr, std::move(loaded.error)};
    }
    return MakeVoice(std::move(loaded.clip), name, m_events);
}

AudioService::MemoryUse AudioService::Memory() const {
    MemoryUse use;
    use.cachedPcmBytes = m_cache.GetStats().pcmBytes;
    return use;
}

}  // namespace quibbo
