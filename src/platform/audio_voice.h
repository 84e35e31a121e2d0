#pragma once
// One player's channel on an audio device: a loaded sound that runs, pauses and
// stops, with a position, gain, balance and rate. Made by AudioService::OpenVoice.
//
// Units are plain: seconds, linear gains, a rate factor. The engine's own units
// (hundredths of a decibel) are the player's business.

#include <memory>
#include <string>

#include "platform/audio_events.h"

namespace quibbo {

class AudioVoice {
public:
    enum class State { Stopped, Paused, Running };

    virtual ~AudioVoice() = default;
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    const std::string& path() const { return m_path; }
    State state() const { return m_state; }

    virtual double Duration() const = 0;
    virtual double Position() = 0;
    // Clamped to the sound. A running voice plays on from there.
    virtual void SetPosition(double seconds) = 0;

    // Runs from the current position; tells a Play.
    void Run();
    void Pause();
    // Halts where it is; tells a Stop when the sound was still to be heard.
    void Stop();

    // Whether the voice has run to the end of its sound and stands there.
    virtual bool ReachedEnd() = 0;
    // As ReachedEnd, after waiting up to `timeoutMs` for the end on a device
    // that plays in real time. The silent device answers at once.
    virtual bool WaitForEnd(int timeoutMs) = 0;

    void SetGain(double gain);
    // Each side's gain, for balance.
    void SetChannelGains(double left, double right);
    // A factor of normal speed; the pitch follows, as with a faster tape.
    void SetRate(double rate);

    double gain() const { return m_gain; }
    double leftGain() const { return m_left; }
    double rightGain() const { return m_right; }
    double rate() const { return m_rate; }

protected:
    AudioVoice(std::string path, std::shared_ptr<const AudioEvents> events)
        : m_path(std::move(path)), m_events(std::move(events)) {}

    virtual void OnRun() = 0;
    virtual void OnPause() = 0;
    virtual void OnStop() = 0;
    virtual void OnGainsChanged() = 0;
    virtual void OnRateChanged() = 0;

private:
    std::string m_path;
    std::shared_ptr<const AudioEvents> m_events;
    State m_state = State::Stopped;
    double m_gain = 1.0;
    double m_left = 1.0;
    double m_right = 1.0;
    double m_rate = 1.0;
};

}  // namespace quibbo
