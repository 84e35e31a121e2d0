/*
 * Simulates playback by anchoring: the position is the position at the last anchor plus the clock
 * time since then, times the rate, capped at the clip's duration. Each pause, stop, seek or rate
 * change re-anchors, so the span before the change keeps the rate it ran at.
 */
#include "platform/silent_voice.h"

#include <algorithm>

#include "platform/platform.h"

namespace quibbo {

SilentVoice::SilentVoice(std::shared_ptr<const AudioClip> clip, std::string name,
                         std::shared_ptr<const AudioEvents> events)
    : AudioVoice(std::move(name), std::move(events)), m_clip(std::move(clip)) {}

double SilentVoice::Position() {
    if (state() != State::Running) {
        return m_anchorSeconds;
    }
    // For example, an anchor of 2.0 s, 1500 ms elapsed and a rate of 2.0 give 2.0 + 1.5 × 2 = 5.0
    // s, or the duration if that is shorter.
    const double elapsed =
        static_cast<double>(Platform().timers().NowMs() - m_anchorMs) / 1000.0 * m_runRate;
    return std::min(m_anchorSeconds + elapsed, Duration());
}

void SilentVoice::SetPosition(double seconds) {
    // A seek is clamped to [0, duration]; for example, -1 gives 0.
    m_anchorSeconds = std::clamp(seconds, 0.0, Duration());
    m_anchorMs = Platform().timers().NowMs();
}

bool SilentVoice::ReachedEnd() {
    return state() == State::Running && Position() >= Duration();
}

void SilentVoice::Rebase() {
    m_anchorSeconds = Position();
    m_anchorMs = Platform().timers().NowMs();
}

void SilentVoice::OnRun() {
    m_anchorMs = Platform().timers().NowMs();
}

void SilentVoice::OnPause() {
    Rebase();
}

void SilentVoice::OnStop() {
    Rebase();
}

void SilentVoice::OnRateChanged() {
    // The time run so far counts at the old rate.
    Rebase();
    m_runRate = rate();
}

}  // namespace quibbo
