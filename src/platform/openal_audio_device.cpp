/*
 * Builds the OpenAL audio service. It opens a shared core, then makes one OpenAlVoice per clip,
 * fed by the reader OpenPcmReader chooses. It adds the core's streaming buffers to the reported
 * memory use. OpenAudioDevice falls back to the silent device when OpenAL cannot open.
 */
#include "platform/openal_audio_device.h"

#include "base/diagnostics.h"
#include "platform/openal_core.h"
#include "platform/openal_voice.h"
#include "platform/silent_audio_device.h"

namespace quibbo {

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(std::string& why,
                                                           SoundCache::Options options) {
    auto core = OpenAlCore::Open(why);
    if (!core) {
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it and new is used.
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(std::move(core), options));
}

OpenAlAudioDevice::OpenAlAudioDevice(std::shared_ptr<OpenAlCore> core, SoundCache::Options options)
    : AudioService(options), m_core(std::move(core)) {}

OpenAlAudioDevice::~OpenAlAudioDevice() = default;

const std::string& OpenAlAudioDevice::deviceName() const {
    return m_core->deviceName();
}

AudioService::MemoryUse OpenAlAudioDevice::Memory() const {
    MemoryUse use = AudioService::Memory();
    // The core sums the buffer bytes of every voice registered with it.
    use.streamingBytes = m_core->StreamingBytes();
    return use;
}

AudioService::VoiceResult OpenAlAudioDevice::MakeVoice(std::shared_ptr<const AudioClip> clip,
                                                       const std::string& name,
                                                       std::shared_ptr<const AudioEvents> events) {
    // When the reader cannot be opened, no voice is made, and the decoder's error is returned
    // instead.
    PcmReaderResult opened = OpenPcmReader(clip);
    if (!opened.reader) {
        return {nullptr, std::move(opened.error)};
    }
    // Each voice holds its own reference to the core, so the device stays open for as long as any
    // voice lives.
    return {std::make_unique<OpenAlVoice>(m_core, std::move(clip), std::move(opened.reader), name,
                                          std::move(events)),
            {}};
}

std::unique_ptr<AudioService> OpenAudioDevice() {
    std::string why;
    if (auto device = OpenAlAudioDevice::Open(why)) {
        return device;
    }
    ReportProblem(why + "; the game plays without sound");
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace quibbo
