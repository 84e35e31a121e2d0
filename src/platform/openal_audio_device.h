#pragma once
// The desktop's audio device: OpenAL Soft mixing one source per playing voice.

#include <memory>
#include <string>

#include "platform/audio_service.h"

namespace quibbo {

class OpenAlCore;

class OpenAlAudioDevice final : public AudioService {
public:
    // Nothing when no device opens; `why` then says so.
    static std::unique_ptr<OpenAlAudioDevice> Open(std::string& why,
                                                   SoundCache::Options options = {});
    ~OpenAlAudioDevice() override;

    bool IsSilent() const override { return false; }
    MemoryUse Memory() const override;
    const std::string& deviceName() const;

protected:
    VoiceResult MakeVoice(std::shared_ptr<const AudioClip> clip, const std::string& name,
                          std::shared_ptr<const AudioEvents> events) override;

private:
    OpenAlAudioDevice(std::shared_ptr<OpenAlCore> core, SoundCache::Options options);

    // Voices share it: it outlives this device while any voice lives.
    std::shared_ptr<OpenAlCore> m_core;
};

// The audio device for the game: OpenAL when a device opens, otherwise the
// silent device (reported once), so the game plays on without sound.
std::unique_ptr<AudioService> OpenAudioDevice();

}  // namespace quibbo
