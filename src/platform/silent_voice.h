#pragma once
// A voice that makes no sound: its position runs on the engine's timer clock,
// so under the virtual clock a sound ends exactly when the test says.

#include <cstdint>
#include <memory>

#include "platform/audio_clip.h"
#include "platform/audio_voice.h"

namespace quibbo {

class SilentVoice final : public AudioVoice {
public:
    SilentVoice(std::shared_ptr<const AudioClip> clip, std::string name,
                std::shared_ptr<const AudioEvents> events);

    double Duration() const override { return m_clip->Duration(); }
    double Position() override;
    void SetPosition(double seconds) override;
    bool ReachedEnd() override;
    bool WaitForEnd(int) override { return ReachedEnd(); }

private:
    void OnRun() override;
    void OnPause() override;
    void OnStop() override;
    void OnGainsChanged() override {}
    void OnRateChanged() override;

    // Re-anchors the running position at the present moment.
    void Rebase();

    std::shared_ptr<const AudioClip> m_clip;
    double m_anchorSeconds = 0;   // position at m_anchorMs
    std::int64_t m_anchorMs = 0;  // clock time the position was last anchored
    double m_runRate = 1.0;       // the rate since m_anchorMs
};

}  // namespace quibbo
