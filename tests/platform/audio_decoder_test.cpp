/*
 * Tests AudioDecoder, which opens WAV and WMA files and returns interleaved 16-bit samples at the
 * engine rate and channel count. Each test writes its sound into a temporary folder with
 * WriteAudioFile and decodes it with Open, then Read or ReadToEnd, checking length, level, exact
 * WAV passthrough, mono spread to both sides, and SeekToFrame. Open returns the decoder with an
 * error text, and the decoder is null when opening failed. WMA output is compared with a whole
 * decode of the same file, not with the source samples.
 */
#include "platform/audio_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>

#include "platform/audio_file_writer.h"
#include "support/temp_folder.h"

namespace quibbo {
namespace {

// EXPECT rather than ASSERT, so the path is still returned and the caller's checks report the
// failure.
std::string Write(const testing::TempFolder& folder, const std::string& name, const PcmSound& sound,
                  AudioFileKind kind) {
    const std::string path = (folder.path() / name).string();
    std::string error;
    EXPECT_TRUE(WriteAudioFile(path, sound, kind, error)) << error;
    return path;
}

std::vector<std::int16_t> DecodeWhole(const std::string& path) {
    // Decodes in one pass from the start of the file.
    auto opened = AudioDecoder::Open(path);
    EXPECT_TRUE(opened.decoder) << opened.error;
    // On failure an empty vector comes back, so comparisons fail instead of dereferencing a null
    // decoder.
    return opened.decoder ? opened.decoder->ReadToEnd() : std::vector<std::int16_t>{};
}

// Largest absolute sample; the int cast before abs keeps -32768 from overflowing.
int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

struct FormatCase {
    const char* name;
    AudioFileKind kind;
    int sampleRate;
    int channels;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.name;
}

class AudioDecoderFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Every file comes out as 44.1 kHz stereo of its own length and loudness.
TEST_P(AudioDecoderFormatTest, DecodesToTheEngineFormat) {
    const FormatCase& c = GetParam();
    testing::TempFolder folder;
    const double seconds = 0.5;
    const auto path =
        Write(folder, "tone", MakeTone(seconds, 440.0, c.sampleRate, c.channels, 0.5), c.kind);
    auto opened = AudioDecoder::Open(path);
    ASSERT_TRUE(opened.decoder) << opened.error;
    const std::vector<std::int16_t> pcm = opened.decoder->ReadToEnd();
    // Samples over channels over rate: for example 44100 interleaved stereo samples make 0.5 s.
    const double decodedSeconds =
        static_cast<double>(pcm.size()) / kAudioChannels / kAudioSampleRate;
    // WMA files end in up to two frames of 2048 samples of silence.
    EXPECT_GE(decodedSeconds, seconds);
    // Up to two 2048-sample frames at the file's rate may follow the tone: about 0.186 s at 22050
    // Hz, 0.093 s at 44100 Hz.
    EXPECT_LE(decodedSeconds, seconds + 2 * 2048.0 / c.sampleRate);
    // A tone written at 0.5 should peak near 16384, within about 3932 either way.
    EXPECT_NEAR(Peak(pcm), 0.5 * 32767, 0.12 * 32767);
    EXPECT_EQ(opened.decoder->DamagedPackets(), 0);
}

// The cases cover both WMA versions and WAV, mono and stereo, 22 kHz and 44.1 kHz.
INSTANTIATE_TEST_SUITE_P(
    Formats, AudioDecoderFormatTest,
    ::testing::Values(FormatCase{"Wma2Stereo44k", AudioFileKind::WmaV2, 44100, 2},
                      FormatCase{"Wma1Stereo44k", AudioFileKind::WmaV1, 44100, 2},
                      FormatCase{"Wma2Mono22k", AudioFileKind::WmaV2, 22050, 1},
                      FormatCase{"WavMono22k", AudioFileKind::Wav, 22050, 1},
                      FormatCase{"WavStereo44k", AudioFileKind::Wav, 44100, 2}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(AudioDecoderTest, StereoWavAtTheEngineRateComesThroughUnchanged) {
    testing::TempFolder folder;
    PcmSound sound = MakeTone(0.2, 1000.0);
    // Odd indices are the right side; halving and negating them gives the sides different values.
    for (std::size_t i = 1; i < sound.samples.size(); i += 2) {
        sound.samples[i] =
            static_cast<std::int16_t>(-sound.samples[i] / 2);  // tell the sides apart
    }
    // At the engine rate and in stereo a WAV must come out sample for sample as written.
    EXPECT_EQ(DecodeWhole(Write(folder, "a.wav", sound, AudioFileKind::Wav)), sound.samples);
}

// A mono file plays at full level on both sides, not 3 dB down.
TEST(AudioDecoderTest, MonoGoesToBothSidesAtFullLevel) {
    testing::TempFolder folder;
    const PcmSound mono = MakeTone(0.2, 1000.0, kAudioSampleRate, 1, 0.8);
    const auto pcm = DecodeWhole(Write(folder, "m.wav", mono, AudioFileKind::Wav));
    // One mono sample becomes one stereo frame, so the output is twice as long, with each value
    // copied unchanged to both sides.
    ASSERT_EQ(pcm.size(), mono.samples.size() * 2);
    for (std::size_t i = 0; i < mono.samples.size(); ++i) {
        ASSERT_EQ(pcm[2 * i], mono.samples[i]) << i;
        ASSERT_EQ(pcm[2 * i + 1], mono.samples[i]) << i;
    }
}

// Seeks that stay in the decoded piece, decode on a little, or go through the
// container, backwards and forwards, all land on the right sample.
TEST(AudioDecoderTest, SeekingLandsOnTheFrameAsked) {
    testing::TempFolder folder;
    // Three seconds of silence, overwritten below so a read from a wrong position gives different
    // samples.
    PcmSound sound = MakeTone(3.0, 0.0);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        // Each sample steps by 7919 modulo 65536, shifted down by 32768; the cast keeps the low 16
        // bits.
        sound.samples[i] = static_cast<std::int16_t>((i * 7919) % 65536 - 32768);
    }
    const auto path = Write(folder, "ramp.wav", sound, AudioFileKind::Wav);
    auto opened = AudioDecoder::Open(path);
    ASSERT_TRUE(opened.decoder);
    AudioDecoder& decoder = *opened.decoder;
    // Room for 100 stereo frames, 200 samples.
    std::vector<std::int16_t> got(2 * 100);
    ASSERT_EQ(decoder.Read(got.data(), 100), 100u);
    // Frames just ahead, further on, far ahead, then back to 20 and 0, then 132000, whose 100
    // frames end before the last frame at 132299.
    for (const std::int64_t frame : {std::int64_t{150}, std::int64_t{3000}, std::int64_t{100000},
                                     std::int64_t{20}, std::int64_t{0}, std::int64_t{132000}}) {
        decoder.SeekToFrame(frame);
        ASSERT_EQ(decoder.Read(got.data(), 100), 100u) << frame;
        const std::vector<std::int16_t> expected(sound.samples.begin() + frame * 2,
                                                 sound.samples.begin() + frame * 2 + 200);
        EXPECT_EQ(got, expected) << "after seeking to frame " << frame;
    }
    // Past the end the decoder reads no frames.
    decoder.SeekToFrame(sound.Frames() + 10);
    EXPECT_EQ(decoder.Read(got.data(), 100), 0u);
}

}  // namespace
}  // namespace quibbo

namespace quibbo {
namespace {

// Music is streamed from WMA files and restarted from its beginning each time
// it is played: the restart must sound as the first start did. Seeking into the
// middle may land a little early, as WMA packets carry coarse times.
TEST(AudioDecoderTest, AWmaStreamRewindsExactlyAndSeeksClose) {
    testing::TempFolder folder;
    // Filled below over both sides with a rising pitch of amplitude 12000.
    PcmSound chirp = MakeTone(3.0, 0.0);  // a rising pitch: no two stretches alike
    for (std::size_t i = 0; i < chirp.samples.size() / 2; ++i) {
        const double t = static_cast<double>(i) / kAudioSampleRate;
        const auto value =
            static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * (200 * t + 300 * t * t)));
        chirp.samples[2 * i] = chirp.samples[2 * i + 1] = value;
    }
    // This tone is not read back from the source but from a whole decode of the file, as WMA does
    // not reproduce samples exactly.
    const auto path = Write(folder, "music.wma", chirp, AudioFileKind::WmaV2);
    const auto whole = DecodeWhole(path);
    auto opened = AudioDecoder::Open(path);
    ASSERT_TRUE(opened.decoder);
    std::vector<std::int16_t> got(2 * 44100);
    // Reads one second first, so the rewind below starts from the middle of the stream.
    ASSERT_EQ(opened.decoder->Read(got.data(), 44100), 44100u);
    // After the rewind, the first 8820 frames (0.2 s) must equal the whole decode exactly.
    opened.decoder->SeekToFrame(0);
    ASSERT_EQ(opened.decoder->Read(got.data(), 8820), 8820u);
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + 2 * 8820, whole.begin()));

    // Two seconds in, at 44100 frames a second.
    const std::int64_t target = 88200;
    opened.decoder->SeekToFrame(target);
    ASSERT_EQ(opened.decoder->Read(got.data(), 2000), 2000u);
    std::int64_t bestLag = 0;
    double bestError = -1;
    // Tries each offset within 8000 frames of the target, summing squared left-side differences
    // over 2000 frames; the deepest index read is 88200 + 8000 + 1999, which stays inside the
    // three seconds.
    for (std::int64_t lag = -8000; lag <= 8000; ++lag) {
        double error = 0;
        for (std::int64_t i = 0; i < 2000; ++i) {
            const double d = got[2 * i] - whole[2 * (target + lag + i)];
            error += d * d;
        }
        if (bestError < 0 || error < bestError) {
            bestError = error;
            bestLag = lag;
        }
    }
    // Exact zero: the seek lands on a frame boundary of the same decode, only perhaps early.
    EXPECT_EQ(bestError, 0.0);
    // The landing may be at most 4410 frames, 0.1 s, from the target.
    EXPECT_LE(std::abs(bestLag), kAudioSampleRate / 10);
}

}  // namespace
}  // namespace quibbo
