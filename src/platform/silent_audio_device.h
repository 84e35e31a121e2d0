#pragma once
// The audio device of tests, the replay harness and boxes without sound: files
// are decoded and cached as on the desktop, so durations and damaged files are
// the same, but nothing is heard and positions follow the engine clock.

#include "platform/audio_service.h"

namespace quibbo {

class SilentAudioDevice final : public AudioService {
public:
    using AudioService::AudioService;

    bool IsSilent() const override { return true; }

protected:
    VoiceResult MakeVoice(std::shared_ptr<const AudioClip> clip, const std::string& name,
                          std::shared_ptr<const AudioEvents> events) override;
};

}  // namespace quibbo
