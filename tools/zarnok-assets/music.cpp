// The background music, "Doodle": a bouncy tune in C major. Melodies are
// written eight steps (eighth notes) to a bar: a note name starts a note,
// "-" holds it, "." is a rest.

#include <sstream>
#include <string>
#include <vector>

#include "synth.h"

namespace zarnok {
namespace {

constexpr double kTempo = 116;                  // beats a minute
// About 0.259 s, so an 8-step bar lasts about 2.07 s.
constexpr double kStep = 60.0 / kTempo / 2;     // one eighth

// chords and melody hold one entry per bar and must have the same count.
struct Pattern {
    std::vector<std::string> chords;  // one a bar: root note of a triad, "m" for minor
    std::vector<std::string> melody;  // one line a bar
};

const Pattern kA{{"C", "Am", "F", "G"},
                 {"E5 - G5 - C6 - G5 -", "A5 - G5 E5 - . C5 -", "F5 - A5 - C6 - A5 G5",
                  "G5 - - . D5 E5 F5 D5"}};
const Pattern kB{{"C", "Am", "F", "G"},
                 {"E5 G5 E5 C5 E5 G5 C6 -", "A5 - E5 - A4 - C5 -", "F5 A5 F5 C5 D5 E5 F5 -",
                  "G5 - B4 - D5 - G5 -"}};
const Pattern kC{{"F", "G", "Em", "Am"},
                 {"A5 - - G5 F5 - E5 -", "D5 - - E5 F5 - G5 -", "E5 - G5 - B5 - G5 -",
                  "A5 - C6 - B5 A5 G5 -"}};
const Pattern kD{{"F", "G", "C", "C"},
                 {"F5 A5 C6 A5 F5 A5 C6 -", "G5 B5 D6 B5 G5 - F5 -", "E5 - C5 - G5 - E5 -",
                  "C5 - - - . . . ."}};
const Pattern kIntro{{"C", "G"}, {". . . . . . . .", ". . . . . . G4 -"}};

struct Part {
    const Pattern* pattern;
    // These flags pick which voices play the pattern; bass and chords always play.
    bool lead, bell, kick, snare, hats;
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::vector<double> Triad(const std::string& chord, int octave) {
    const bool minor = chord.size() > 1 && chord.back() == 'm';
    const std::string root = minor ? chord.substr(0, chord.size() - 1) : chord;
    const double f = NoteFrequency(root + std::to_string(octave));
    // A chord counts as minor only if it has at least two characters and ends in "m"; the octave
    // is appended to the root, so "Am" with 4 gives "A4". The factors are the equal-tempered third
    // (3 or 4 semitones) and fifth (7 semitones).
    return {f, f * (minor ? 1.189207 : 1.259921), f * 1.498307};
}

}  // namespace

void MakeMusic(const QString& path) {
    // Intro 2 bars, lead verse 20, bell verse 20, the drumless A B C D 16, and the full verse 20:
    // 78 bars in all.
    std::vector<Part> song{{&kIntro, false, false, true, false, true}};
    const Pattern* verse[] = {&kA, &kB, &kA, &kC, &kD};
    for (const Pattern* p : verse) song.push_back({p, true, false, true, true, true});
    for (const Pattern* p : verse) song.push_back({p, false, true, true, true, true});
    for (const Pattern* p : {&kA, &kB, &kC, &kD}) song.push_back({p, true, false, false, false, true});
    for (const Pattern* p : verse) song.push_back({p, true, true, true, true, true});

    double bars = 0;
    for (const auto& part : song) bars += double(part.pattern->chords.size());
    // Sized for 78 bars (about 161 s) plus 2 s, so the closing notes, 1 s long at `end`, fit.
    Mixdown mix(bars * 8 * kStep + 2.0);
    double bar = 0;
    for (const auto& part : song) {
        for (size_t b = 0; b < part.pattern->chords.size(); ++b, ++bar) {
            const double t0 = bar * 8 * kStep;
            const auto triad = Triad(part.pattern->chords[b], 4);
            const auto low = Triad(part.pattern->chords[b], 2);
            // Bass: root, root, fifth, root an octave up.
            const int bassSteps[] = {0, 3, 4, 6};
            // low[2] is the fifth.
            const double bassNotes[] = {low[0], low[0], low[2], low[0] * 2};
            for (int i = 0; i < 4; ++i) {
                // Each bass note is 1.5 steps long, so the note at step 3 overlaps the one at step
                // 4.
                mix.Note(Voice::Bass, bassNotes[i], t0 + bassSteps[i] * kStep, kStep * 1.5, 0.55);
            }
            // Chords on the off-beats.
            for (int step : {2, 6}) {
                for (double f : triad) mix.Note(Voice::Pluck, f, t0 + step * kStep, kStep, 0.12);
            }
            for (int step = 0; step < 8; ++step) {
                const double t = t0 + step * kStep;
                // Kick on steps 0 and 4, snare on 2 and 6, and hats on every step, louder on the
                // even ones.
                if (part.kick && step % 4 == 0) mix.Note(Voice::Kick, 0, t, 0.1, 0.8);
                if (part.snare && step % 4 == 2) mix.Note(Voice::Snare, 0, t, 0.1, 0.28);
                if (part.hats) mix.Note(Voice::Hat, 0, t, 0.05, step % 2 ? 0.08 : 0.14);
            }
            const auto steps = Words(part.pattern->melody[b]);
            for (size_t s = 0; s < steps.size(); ++s) {
                if (steps[s] == "-" || steps[s] == ".") continue;
                size_t length = 1;
                while (s + length < steps.size() && steps[s + length] == "-") ++length;
                const double f = NoteFrequency(steps[s]);
                const double t = t0 + double(s) * kStep;
                // Sounding for 0.9 of the held time leaves a short gap before the next note.
                const double len = double(length) * kStep * 0.9;
                if (part.lead) mix.Note(Voice::Lead, f, t, len, 0.22);
                // The bell plays an octave up, and more quietly when the lead plays too.
                if (part.bell) mix.Note(Voice::Bell, f * 2, t, len, part.lead ? 0.12 : 0.3);
            }
        }
    }
    // A last chord to end on.
    const double end = bar * 8 * kStep;
    for (double f : Triad("C", 4)) mix.Note(Voice::Pluck, f, end, 1.0, 0.2);
    mix.Note(Voice::Bass, NoteFrequency("C2"), end, 1.0, 0.6);
    mix.Note(Voice::Bell, NoteFrequency("C6"), end, 1.0, 0.25);
    mix.Write(path, 0.85);
}

}  // namespace zarnok
