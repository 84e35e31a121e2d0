// Decoding speed against the ffmpeg command-line tool, and what the sound cache
// holds for a screen of sounds. The sounds are made here: three minutes of WMA
// music and fifty short WMA effects.
//
// Ends with: ratio decode quibbo/ffmpeg-cli = R  (below 1: we decode faster)

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/audio_decoder.h"
#include "platform/audio_file_writer.h"
#include "platform/openal_audio_device.h"
#include "platform/silent_audio_device.h"
#include "platform/sound_cache.h"

namespace fs = std::filesystem;
using namespace quibbo;

namespace {

constexpr int kEffects = 50;
constexpr double kMusicSeconds = 180.0;

// Paths shared by the benchmarks and the memory report. MakeFiles fills them once before any
// benchmark runs, and main removes the folder at the end.
struct Files {
    fs::path folder;
    std::string music;
    std::vector<std::string> effects;
};

// The function-local static gives every benchmark the same instance. It stays empty until
// MakeFiles has run, so main must call MakeFiles before running the benchmarks.
Files& TheFiles() {
    static Files files;
    return files;
}

// A melody over a slow chord, so the encoder has something like music to code.
PcmSound MakeMusic(double seconds) {
    PcmSound sound;
    // The frame count is seconds times the sample rate, truncated. Each frame holds two
    // interleaved int16 samples, left then right, so the vector is twice as long.
    const auto frames = static_cast<std::size_t>(seconds * kAudioSampleRate);
    sound.samples.resize(frames * 2);
    const double notes[] = {261.63, 293.66, 329.63, 349.23, 392.0, 440.0, 493.88, 523.25};
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kAudioSampleRate;
        // The melody steps through all eight notes, four notes a second. At t = 1.3 s, t * 4 = 5.2
        // picks index 5, which is 440 Hz.
        const double melody = notes[static_cast<std::size_t>(t * 4) % 8];
        // The bass changes every two seconds, cycles over the first four notes and is halved, an
        // octave down. At t = 5 s, t / 2 = 2.5 picks index 2, giving 329.63 / 2, about 164.8 Hz.
        const double bass = notes[static_cast<std::size_t>(t / 2) % 4] / 2;
        // The two amplitudes sum to at most 0.5 on each channel, so the scaling by 32767 below
        // stays inside the int16 range.
        const double left = 0.3 * std::sin(2 * std::numbers::pi * melody * t) +
                            0.2 * std::sin(2 * std::numbers::pi * bass * t);
        // The right channel carries the melody at 1.5 times its pitch and mixes melody and bass in
        // the other proportion, so the two channels differ.
        const double right = 0.2 * std::sin(2 * std::numbers::pi * melody * 1.5 * t) +
                             0.3 * std::sin(2 * std::numbers::pi * bass * t);
        sound.samples[2 * i] = static_cast<std::int16_t>(left * 32767);
        sound.samples[2 * i + 1] = static_cast<std::int16_t>(right * 32767);
    }
    return sound;
}

// Any write failure ends the whole process with status 1, since every benchmark needs all the
// files.
void Write(const std::string& path, const PcmSound& sound) {
    std::string error;
    if (!WriteAudioFile(path, sound, AudioFileKind::WmaV2, error)) {
        std::fprintf(stderr, "bench_audio: cannot write %s: %s\n", path.c_str(), error.c_str());
        std::exit(1);
    }
}

void MakeFiles() {
    Files& files = TheFiles();
    // mkdtemp rewrites the six X's in place with a unique suffix. That is why the pattern is a
    // mutable string passed through data().
    std::string pattern = (fs::temp_directory_path() / "quibbo-bench-audio-XXXXXX").string();
    files.folder = ::mkdtemp(pattern.data());
    files.music = (files.folder / "music.wma").string();
    Write(files.music, MakeMusic(kMusicSeconds));
    for (int i = 0; i < kEffects; ++i) {
        // Effect i lasts 0.3 + 0.04 * i seconds at 300 + 25 * i Hz. Effect 49, for example, lasts
        // 2.26 s at 1525 Hz.
        const std::string path = (files.folder / ("effect" + std::to_string(i) + ".wma")).string();
        // 0.3 to 2.2 seconds, a different pitch each.
        Write(path, MakeTone(0.3 + 0.04 * i, 300.0 + 25.0 * i));
        // Pushing in loop order keeps effects[i] the file named effect i, which ReportScreenMemory
        // indexes by number.
        files.effects.push_back(path);
    }
}

// Returns true only when the command's exit status is 0. The quiet output comes from the -v error
// flag that CliDecode puts in the command.
bool RunQuietly(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

// Builds one command with an -i for each input, then one output per input. Each output's "-map
// i:a" takes the audio of input i, converts it to 16-bit little-endian stereo at 44100 Hz and
// throws it away in /dev/null. For two inputs this gives "-i 'a' -i 'b' -map 0:a ... /dev/null
// -map 1:a ... /dev/null". Only decoding and conversion remain to be timed.
std::string CliDecode(const std::vector<std::string>& inputs) {
    std::string command = "ffmpeg -nostdin -v error -y";
    for (const auto& input : inputs) {
        command += " -i '" + input + "'";
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        command += " -map " + std::to_string(i) + ":a -f s16le -ar 44100 -ac 2 /dev/null";
    }
    return command;
}

void QuibboDecodeMusic(benchmark::State& state) {
    // Room for 4096 stereo frames, two samples each, which matches the 4096 frames asked of Read
    // below.
    std::vector<std::int16_t> buffer(2 * 4096);
    for (auto _ : state) {
        // The file is opened again on every iteration, so opening is timed along with decoding, as
        // in the CLI run, which also starts from the file.
        auto opened = AudioDecoder::Open(TheFiles().music);
        std::size_t frames = 0;
        while (std::size_t got = opened.decoder->Read(buffer.data(), 4096)) {
            frames += got;
        }
        // Passing the frame total to DoNotOptimize keeps the decoding loop from being optimised
        // away.
        benchmark::DoNotOptimize(frames);
    }
}

void QuibboDecodeEffects(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh cache on every iteration keeps a load from being served by an earlier iteration.
        // Within one iteration each of the fifty files is loaded once.
        SoundCache cache;
        for (const auto& effect : TheFiles().effects) {
            benchmark::DoNotOptimize(cache.Load(effect).clip);
        }
    }
}

void CliDecodeMusic(benchmark::State& state) {
    // The command is built once, outside the timed loop, so each iteration times only starting the
    // process and its decoding.
    const std::string command = CliDecode({TheFiles().music});
    for (auto _ : state) {
        if (!RunQuietly(command)) {
            // A failed run is marked as an error. RecordingReporter then leaves it out, and main's
            // comparison is not printed.
            state.SkipWithError("ffmpeg failed");
        }
    }
}

void CliDecodeEffects(benchmark::State& state) {
    // One process for all fifty, the tool at its best.
    const std::string command = CliDecode(TheFiles().effects);
    for (auto _ : state) {
        if (!RunQuietly(command)) {
            state.SkipWithError("ffmpeg failed");
        }
    }
}

// Keeps each benchmark's mean wall time (ms) for the closing comparison.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so a saved run reads cleanly.
    RecordingReporter() : ConsoleReporter(::isatty(1) ? OO_Defaults : OO_Tabular) {}

    // Prints as usual, then stores only per-iteration runs that had no error, keyed by function
    // name. Aggregate runs are skipped by their run_type, and a later run of the same function
    // overwrites an earlier one. With UseRealTime and the millisecond unit, GetAdjustedRealTime
    // gives wall milliseconds per iteration.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    // main needs all four names here before it prints the comparison.
    std::map<std::string, double> milliseconds;
};

// Converts bytes to KiB, for example 4096 bytes to 4.0.
double KiB(std::size_t bytes) {
    return static_cast<double>(bytes) / 1024.0;
}

// A screen of fifty objects, each with its sound loaded: forty-nine effects
// and the music, which is then played for a moment.
void ReportScreenMemory() {
    // The setenv below passes 0 for overwrite, so a driver already chosen in the environment is
    // kept.
    const Files& files = TheFiles();
    ::setenv("ALSOFT_DRIVERS", "null", 0);  // a real card is welcome; none is needed
    std::string why;
    std::unique_ptr<AudioService> device = OpenAlAudioDevice::Open(why);
    // Without OpenAL the silent device stands in, so the cache figures still print, while the
    // message says the streaming buffers are not measured.
    if (!device) {
        std::printf("memory: no OpenAL device (%s); streaming buffers not measured\n", why.c_str());
        device = std::make_unique<SilentAudioDevice>();
    }
    std::vector<std::unique_ptr<AudioVoice>> voices;
    std::size_t effectsPcm = 0;
    // Opens effects 0 to 48, forty-nine voices, so that with the music the screen holds kEffects
    // sounds. Each effect's decoded size is its duration in frames times the bytes per frame.
    for (int i = 0; i + 1 < kEffects; ++i) {
        auto opened = device->OpenVoice(files.effects[static_cast<std::size_t>(i)], "effect");
        effectsPcm += static_cast<std::size_t>(SecondsToFrames(opened.voice->Duration())) *
                      kAudioBytesPerFrame;
        voices.push_back(std::move(opened.voice));
    }
    auto music = device->OpenVoice(files.music, "music").voice;
    music->Run();
    // Gives the playing music 100 ms before memory is sampled, so its streaming is under way when
    // measured.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Both the device's memory and the cache statistics are read while the music is still playing,
    // before Stop.
    const AudioService::MemoryUse use = device->Memory();
    const auto stats = device->cache().GetStats();
    // The size the whole music would take if decoded at once, for comparison with the streaming
    // buffers printed below.
    const double musicPcm =
        KiB(static_cast<std::size_t>(SecondsToFrames(music->Duration())) * kAudioBytesPerFrame);
    music->Stop();
    std::printf("memory: screen of %d sounds: cache holds %.1f KiB for %zu files (%zu streamed)\n",
                kEffects, KiB(stats.pcmBytes), stats.clips, stats.streamedClips);
    std::printf(
        "memory: the %d effects' PCM is %.1f KiB; the music's whole PCM would be %.1f KiB\n",
        kEffects - 1, KiB(effectsPcm), musicPcm);
    std::printf("memory: the playing music's streaming buffers: %.1f KiB\n",
                KiB(use.streamingBytes));
}

}  // namespace

BENCHMARK(QuibboDecodeMusic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QuibboDecodeEffects)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CliDecodeMusic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CliDecodeEffects)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    // Initialize runs first so the benchmark library takes its own flags out of argv. MakeFiles
    // runs before any benchmark reads TheFiles.
    benchmark::Initialize(&argc, argv);
    MakeFiles();
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The memory report runs after all timing, so its device and cache never run alongside a
    // benchmark.
    ReportScreenMemory();
    auto& ms = reporter.milliseconds;
    // Prints the comparison only when all four benchmarks reported without error. If the ffmpeg
    // runs fail or a filter leaves some out, the ratio is not printed.
    if (ms.size() == 4) {
        std::printf("decode: music %.1f ms vs %.1f ms; %d effects %.1f ms vs %.1f ms\n",
                    ms["QuibboDecodeMusic"], ms["CliDecodeMusic"], kEffects,
                    ms["QuibboDecodeEffects"], ms["CliDecodeEffects"]);
        // Sums music and effects on each side. For example, 40 + 10 ms against 80 + 20 ms prints
        // 0.500.
        const double ours = ms["QuibboDecodeMusic"] + ms["QuibboDecodeEffects"];
        const double peer = ms["CliDecodeMusic"] + ms["CliDecodeEffects"];
        std::printf("ratio decode quibbo/ffmpeg-cli = %.3f\n", ours / peer);
    }
    std::error_code error;
    // This remove_all overload reports into the error_code instead of throwing, and a failed
    // removal is ignored.
    fs::remove_all(TheFiles().folder, error);
    return 0;
}
