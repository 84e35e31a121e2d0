/*
 * Makes every voice a silent one that times its position on the engine clock. The result's second
 * field is left default-constructed.
 */
#include "platform/silent_audio_device.h"

#include "platform/silent_voice.h"

namespace quibbo {

AudioService::VoiceResult SilentAudioDevice::MakeVoice(std::shared_ptr<const AudioClip> clip,
                                                       const std::string& name,
                                                       std::shared_ptr<const AudioEvents> events) {
    return {std::make_unique<SilentVoice>(std::move(clip), name, std::move(events)), {}};
}

}  // namespace quibbo
