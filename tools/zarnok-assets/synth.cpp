/*
 * A small additive synthesizer that renders the title's sound effects to WAV files. Mixdown holds
 * a float buffer of fixed length at kRate, and each Note call builds one voice sample by sample
 * and adds it into that buffer, so overlapping notes mix by summation. Write then scales the whole
 * buffer so its loudest sample reaches the requested peak and saves it as 16-bit mono PCM.
 * MakeSounds builds each effect in its own Mixdown, using note names turned into hertz by
 * NoteFrequency, and ends by passing the music file's path to MakeMusic.
 */
#include "synth.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace zarnok {
namespace {

// A fixed noise sequence, so that the files come out the same every time.
float Noise(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits of the state, divided by 2^24, give a value in [0,1), which is then mapped
    // to [-1,1).
    return float(state >> 8) / float(1u << 24) * 2.0f - 1.0f;
}

}  // namespace

double NoteFrequency(const std::string& name) {
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // The table gives the letter's semitone offset from C, so the letter must be an uppercase A to
    // G; the octave digits follow any sharp or flat.
    int step = kSteps[name[0] - 'A'];
    size_t at = 1;
    if (at < name.size() && name[at] == '#') {
        ++step;
        ++at;
    } else if (at < name.size() && name[at] == 'b') {
        --step;
        ++at;
    }
    const int octave = std::atoi(name.c_str() + at);
    // Notes are numbered with A4 as 69: "A4" gives (4+1)*12+9 = 69 and 440 Hz, while "C5" gives 72
    // and about 523.25 Hz.
    const int midi = (octave + 1) * 12 + step;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void Mixdown::Note(Voice voice, double f, double start, double length, double volume) {
    // The noise seed comes from the start time and frequency, so separate drum hits differ from
    // each other yet come out the same on every run.
    uint32_t noise = uint32_t(start * 1000 + f);
    const size_t first = size_t(start * kRate);
    const double tail = voice == Voice::Bell ? 1.2 : voice == Voice::Pluck ? 0.5 : 0.08;
    // Sound runs past length by a tail that depends on the voice; e.g. a Pluck of length 0.05 s
    // renders (0.05+0.5)*22050 = 12127 samples, cut short at the end of the buffer.
    const size_t count = size_t((length + tail) * kRate);
    float lowpass = 0;
    for (size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        const double t = double(i) / kRate;
        const double phase = 2 * M_PI * f * t;
        double s = 0;
        switch (voice) {
            case Voice::Lead: {
                // A soft square: odd harmonics, gentle attack, release after the note.
                for (int h = 1; h <= 7; h += 2) s += std::sin(phase * h) / h;
                s *= 0.8;
                const double attack = std::min(1.0, t / 0.015);
                const double release = t < length ? 1.0 : std::max(0.0, 1.0 - (t - length) / 0.06);
                // The attack ramps up over 15 ms, the release fades over 60 ms after length, and
                // the level settles from 1 toward 0.75.
                s *= attack * release * (0.75 + 0.25 * std::exp(-t * 6));
                break;
            }
            case Voice::Bell:
                // The partials at 2.76 and 5.4 times the frequency decay faster than the base
                // tone, and the whole sound decays after a 4 ms attack.
                s = (std::sin(phase) + 0.35 * std::sin(phase * 2.76) * std::exp(-t * 6) +
                     0.2 * std::sin(phase * 5.4) * std::exp(-t * 12)) *
                    std::exp(-t * 3.2) * std::min(1.0, t / 0.004);
                break;
            case Voice::Pluck:
                s = (std::sin(phase) + 0.5 * std::sin(phase * 2) + 0.25 * std::sin(phase * 3)) *
                    std::exp(-t * 7) * std::min(1.0, t / 0.004);
                break;
            case Voice::Bass: {
                // Taking asin of a sine folds it into a triangle wave in [-1,1].
                const double tri = 2 / M_PI * std::asin(std::sin(phase));
                const double release = t < length ? 1.0 : std::max(0.0, 1.0 - (t - length) / 0.05);
                s = (tri + 0.3 * std::sin(phase)) * std::exp(-t * 2.5) * release * std::min(1.0, t / 0.005);
                break;
            }
            case Voice::Kick: {
                // The pitch falls from 145 Hz toward 55 Hz and f is never read, so callers pass 0.
                const double sweep = 55 + 90 * std::exp(-t * 30);
                s = std::sin(2 * M_PI * sweep * t) * std::exp(-t * 14);
                break;
            }
            case Voice::Snare: {
                // A one-pole lowpass closes half the gap to the new noise sample each step, which
                // softens the hiss; a 190 Hz tone adds body.
                lowpass += 0.5f * (Noise(noise) - lowpass);
                s = (lowpass * 0.9 + 0.3 * std::sin(2 * M_PI * 190 * t)) * std::exp(-t * 22);
                break;
            }
            case Voice::Hat: {
                const float n = Noise(noise);
                // Taking the difference of successive noise samples keeps the high frequencies;
                // here lowpass holds the previous sample.
                s = (n - lowpass) * std::exp(-t * 70);
                lowpass = n;
                break;
            }
        }
        // Adding rather than assigning is what mixes overlapping notes.
        m_samples[first + i] += float(s * volume);
    }
}

void Mixdown::Write(const QString& path, double peak) const {
    // Starting just above zero keeps the gain finite when the buffer is silent.
    float top = 1e-6f;
    for (float s : m_samples) top = std::max(top, std::fabs(s));
    const double gain = peak / top;
    QByteArray out;
    auto put16 = [&](uint32_t v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    auto put32 = [&](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    // Each mono 16-bit sample takes two bytes; the RIFF size written next counts the 36 remaining
    // header bytes plus this data.
    const uint32_t bytes = uint32_t(m_samples.size() * 2);
    out.append("RIFF");
    put32(36 + bytes);
    out.append("WAVEfmt ");
    // The format chunk holds 16 bytes: PCM (1), one channel, kRate samples per second, kRate*2
    // bytes per second, 2-byte frames and 16 bits per sample.
    put32(16);
    put16(1);
    put16(1);
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    out.append("data");
    put32(bytes);
    for (float s : m_samples) {
        // Each sample is clamped to [-1,1], scaled to signed 16-bit and stored little-endian in
        // two's complement.
        const long v = std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767);
        put16(uint32_t(uint16_t(int16_t(v))));
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(out);
}

void MakeSounds(const QString& dir) {
    {
        // The tray's pick: a quick rising pop.
        Mixdown m(0.2);
        // Five plucks sound 18 ms apart, each 1.35 times higher than the last (500, 675, about 911
        // Hz and on), softening from 1.0 to 0.52; the 0.2 s buffer cuts off their tails.
        for (int i = 0; i < 5; ++i) m.Note(Voice::Pluck, 500 * std::pow(1.35, i), i * 0.018, 0.05, 1.0 - i * 0.12);
        m.Write(dir + "/pop.wav", 0.7);
    }
    {
        // Taking a tool off the pegboard: a sparkle of bells.
        Mixdown m(1.0);
        const char* notes[] = {"C6", "E6", "G6", "C7", "E7"};
        for (int i = 0; i < 5; ++i) m.Note(Voice::Bell, NoteFrequency(notes[i]), i * 0.06, 0.1, 0.8);
        m.Write(dir + "/sparkle.wav", 0.7);
    }
    {
        // The elevator's chime.
        Mixdown m(1.6);
        m.Note(Voice::Bell, NoteFrequency("E6"), 0.0, 0.3, 1.0);
        m.Note(Voice::Bell, NoteFrequency("C6"), 0.35, 0.3, 1.0);
        m.Write(dir + "/ding.wav", 0.8);
    }
    {
        // A patient feels better: a happy run up.
        Mixdown m(1.1);
        const char* notes[] = {"C5", "E5", "G5", "C6"};
        for (int i = 0; i < 4; ++i) {
            m.Note(Voice::Lead, NoteFrequency(notes[i]), i * 0.09, 0.08, 0.5);
            // A bell an octave above each lead note brightens the run.
            m.Note(Voice::Bell, NoteFrequency(notes[i]) * 2, i * 0.09, 0.08, 0.3);
        }
        m.Write(dir + "/jingle.wav", 0.6);
    }
    {
        // A patient is all better: a little fanfare.
        Mixdown m(2.2);
        const struct {
            const char* note;
            double at, len;
        } notes[] = {{"G4", 0, 0.1}, {"C5", 0.12, 0.1}, {"E5", 0.24, 0.1}, {"G5", 0.36, 0.22},
                     {"E5", 0.6, 0.1}, {"G5", 0.72, 0.1}, {"C6", 0.84, 0.6}};
        for (const auto& n : notes) {
            m.Note(Voice::Lead, NoteFrequency(n.note), n.at, n.len, 0.5);
            m.Note(Voice::Bell, NoteFrequency(n.note), n.at, n.len, 0.35);
        }
        m.Note(Voice::Pluck, NoteFrequency("C4"), 0.84, 0.6, 0.5);
        m.Note(Voice::Pluck, NoteFrequency("E4"), 0.84, 0.6, 0.4);
        // The kick lands under the final chord, with frequency 0 since Kick ignores it.
        m.Note(Voice::Kick, 0, 0.84, 0.1, 0.8);
        m.Write(dir + "/fanfare.wav", 0.6);
    }
    {
        // The pterodactyl's call: three quick rising chirps.
        Mixdown m(0.9);
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < 6; ++k) {
                // Each chirp is six plucks 12 ms apart, stepping up 180 Hz, and each chirp starts
                // 120 Hz higher than the last; e.g. i=2, k=5 plays 2540 Hz at 0.46 s.
                m.Note(Voice::Pluck, 1400 + k * 180 + i * 120, i * 0.2 + k * 0.012, 0.03, 0.7);
            }
        }
        m.Write(dir + "/chirp.wav", 0.6);
    }
    MakeMusic(dir + "/doodle.wav");
}

}  // namespace zarnok
