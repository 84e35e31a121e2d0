#pragma once
// The media player of a game object or of an ownerless sound state: one loaded
// file at a time, played from its start, in the units content uses: volume in
// hundredths of a decibel (-10000 silent .. 0 full), balance in hundredths of a
// decibel taken off the other side (-10000 left only .. 10000 right only),
// positions in seconds, rate as a factor of normal speed.
//
// Until a file is loaded, and after one failed to load, every operation does
// nothing and every getter gives 0.

#include <memory>
#include <string>

#include "platform/audio_voice.h"

namespace quibbo {

inline constexpr int kSilentVolume = -10000;
inline constexpr int kFullBalance = 10000;
inline constexpr double kSlowestRate = 0.1;

// Hundredths of a decibel to a linear gain; -10000 and below are silence.
double GainFromHundredthsOfDb(int hundredths);

class DShowObj {
public:
    DShowObj() = default;
    ~DShowObj();
    DShowObj(const DShowObj&) = delete;
    DShowObj& operator=(const DShowObj&) = delete;

    // Loads a file (the install folder path in front of a content path) unless
    // it is the one already loaded. A file that cannot be played is told in a
    // message box; the player is then left without a sound.
    void Initialize(const std::string& fileName);
    // From the beginning.
    void Play();
    void Pause();
    // Stops and rewinds.
    void StopSound();
    // False when the loaded sound has run to its end (until it is played again
    // or another file is loaded) or when there is none; a stopped, paused or
    // running sound counts as playing. Waits up to `msTimeout` for the end.
    bool StillPlaying(int msTimeout);

    void SetVolume(int newVolume);
    int GetVolume() const;
    void SetBalance(int newBalance);
    int GetBalance() const;
    // 0 or less becomes 0.1.
    void SetRate(double newRate);
    double GetRate() const;
    void SetPosition(double newPosition);
    double GetPosition() const;
    double GetDuration() const;
    // Moves the position by `amount` seconds, within the sound.
    void SeekSound(double amount);
    // Stops and lets the sound go.
    void Remove();

    const std::string& FileName() const { return m_strFileName; }
    bool HasSound() const { return m_voice != nullptr; }
    // The device's voice behind the player, or none.
    const AudioVoice* Voice() const { return m_voice.get(); }

private:
    void ApplyGains();

    std::unique_ptr<AudioVoice> m_voice;
    std::string m_strFileName;
    int m_nVolume = 0;
    int m_nBalance = 0;
};

}  // namespace quibbo
