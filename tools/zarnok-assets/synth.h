#pragma once
// A tiny synthesizer for the title's music and sound effects.

#include <QString>
#include <string>
#include <vector>

namespace zarnok {

inline constexpr int kRate = 22050;

enum class Voice { Lead, Bell, Pluck, Bass, Kick, Snare, Hat };

class Mixdown {
public:
    explicit Mixdown(double seconds) : m_samples(size_t(seconds * kRate) + 1, 0.0f) {}
    // Adds one note; `frequency` is ignored by the drums.
    void Note(Voice voice, double frequency, double start, double length, double volume);
    // Scales to a peak of `peak` (of full scale) and writes a 16-bit mono WAV.
    void Write(const QString& path, double peak = 0.89) const;

private:
    std::vector<float> m_samples;
};

// "C5", "F#4", "Bb3" -> Hz.
double NoteFrequency(const std::string& name);

void MakeSounds(const QString& soundDir);
void MakeMusic(const QString& path);

}  // namespace zarnok
