#pragma once
// The audio device the engine plays through: it opens a voice per player over
// the shared cache of decoded sounds, and tells a listener of every sound
// started and stopped. The desktop has OpenAL; tests, the replay harness and
// boxes without sound have the silent device, whose sounds run on the engine
// clock.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/audio_events.h"
#include "platform/audio_voice.h"
#include "platform/sound_cache.h"

namespace quibbo {

class AudioService {
public:
    struct VoiceResult {
        std::unique_ptr<AudioVoice> voice;
        std::string error;  // why the file cannot be played, when there is no voice
    };
    struct MemoryUse {
        std::size_t cachedPcmBytes = 0;  // decoded sounds in the cache
        std::size_t streamingBytes = 0;  // buffers of the voices playing or streaming now
    };

    explicit AudioService(SoundCache::Options options = {})
        : m_cache(options), m_events(std::make_shared<AudioEvents>()) {}
    virtual ~AudioService() = default;
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // A voice for a file on the host; `name` is what the listener is told.
    VoiceResult OpenVoice(const std::string& hostPath, const std::string& name);

    // Told of every Play and Stop of this device's voices. A listener must stay
    // callable while any voice lives, or be cleared first.
    void SetListener(AudioListener listener) { m_events->SetListener(std::move(listener)); }

    virtual bool IsSilent() const = 0;
    virtual MemoryUse Memory() const;
    SoundCache& cache() { return m_cache; }

protected:
    virtual VoiceResult MakeVoice(std::shared_ptr<const AudioClip> clip, const std::string& name,
                                  std::shared_ptr<const AudioEvents> events) = 0;

private:
    SoundCache m_cache;
    std::shared_ptr<AudioEvents> m_events;
};

}  // namespace quibbo
