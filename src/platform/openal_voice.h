#pragma once
// A voice on the OpenAL device: one source, fed from a small queue of buffers
// that the core's thread keeps full from the voice's reader (the cached clip,
// or the file itself for music). Balance is applied to the samples on their way
// into the buffers, since OpenAL does not pan stereo; gain and rate go to the
// source. The source is taken when the voice runs and given back when it stops
// or ends, so many loaded players do not use up the device's sources.

#include <AL/al.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/audio_voice.h"
#include "platform/pcm_reader.h"

namespace quibbo {

class OpenAlCore;

class OpenAlVoice final : public AudioVoice {
public:
    static constexpr int kBufferCount = 4;
    static constexpr std::size_t kBufferFrames = 2048;

    OpenAlVoice(std::shared_ptr<OpenAlCore> core, std::shared_ptr<const AudioClip> clip,
                std::unique_ptr<PcmReader> reader, std::string name,
                std::shared_ptr<const AudioEvents> events);
    ~OpenAlVoice() override;

    double Duration() const override { return m_clip->Duration(); }
    double Position() override;
    void SetPosition(double seconds) override;
    bool ReachedEnd() override;
    bool WaitForEnd(int timeoutMs) override;

    // For the core's thread, with the core's mutex held.
    void PumpLocked();
    std::size_t BufferBytesLocked() const;

private:
    struct Queued {
        ALuint buffer;
        std::size_t frames;
    };

    void OnRun() override;
    void OnPause() override;
    void OnStop() override;
    void OnGainsChanged() override;
    void OnRateChanged() override;

    bool AcquireSourceLocked();
    void ReleaseSourceLocked();
    void StartLocked();
    void FillLocked();
    void EndLocked();
    void MoveToLocked(std::int64_t frame);
    std::int64_t PositionFrameLocked() const;

    std::shared_ptr<OpenAlCore> m_core;
    std::shared_ptr<const AudioClip> m_clip;

    // Everything below is guarded by the core's mutex.
    std::unique_ptr<PcmReader> m_reader;
    ALuint m_source = 0;
    std::array<ALuint, kBufferCount> m_buffers{};
    std::vector<ALuint> m_freeBuffers;
    std::deque<Queued> m_queued;
    std::vector<std::int16_t> m_staging;
    std::int64_t m_queueStart = 0;  // the frame the first queued buffer begins with
    bool m_exhausted = false;       // the reader has given its last frame
    bool m_running = false;
    bool m_ended = false;
    float m_gain = 1.0f;
    float m_left = 1.0f;
    float m_right = 1.0f;
    float m_pitch = 1.0f;
};

}  // namespace quibbo
