/*
 * Keeps each voice's state and settings, calls the device hook on every change, and tells Play and
 * Stop through the shared events.
 */
#include "platform/audio_voice.h"

namespace quibbo {

void AudioVoice::Run() {
    OnRun();
    m_state = State::Running;
    // Play is told on every Run, including one from Paused or Running.
    m_events->Tell(AudioEvent::Kind::Play, m_path);
}

void AudioVoice::Pause() {
    OnPause();
    m_state = State::Paused;
}

void AudioVoice::Stop() {
    // Judged before OnStop changes anything: a paused voice, or a running one not yet at its end,
    // counts as heard.
    const bool audible = m_state == State::Paused || (m_state == State::Running && !ReachedEnd());
    OnStop();
    m_state = State::Stopped;
    if (audible) {
        m_events->Tell(AudioEvent::Kind::Stop, m_path);
    }
}

void AudioVoice::SetGain(double gain) {
    m_gain = gain;
    OnGainsChanged();
}

void AudioVoice::SetChannelGains(double left, double right) {
    m_left = left;
    m_right = right;
    OnGainsChanged();
}

void AudioVoice::SetRate(double rate) {
    m_rate = rate;
    OnRateChanged();
}

}  // namespace quibbo
