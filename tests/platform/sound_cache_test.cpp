/*
 * Checks SoundCache: each file decoded once and shared by path, clips above the streaming
 * threshold kept without PCM, least recently used clips evicted over the byte budget, and files
 * that fail to decode refused. Tones come from MakeTone and WriteAudioFile in a temporary folder,
 * and GetStats gives the decode count, clip count and PCM bytes the tests compare.
 */
#include "platform/sound_cache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio_file_writer.h"
#include "support/temp_folder.h"

namespace quibbo {
namespace {

class SoundCacheTest : public ::testing::Test {
protected:
    // Writes a 440 Hz tone of the given length and kind, reports the writer's error through the
    // test on failure, and returns the full path.
    std::string Tone(const std::string& name, double seconds,
                     AudioFileKind kind = AudioFileKind::WmaV2) {
        const std::string path = (folder.path() / name).string();
        std::string error;
        EXPECT_TRUE(WriteAudioFile(path, MakeTone(seconds, 440.0), kind, error)) << error;
        return path;
    }

    testing::TempFolder folder;
};

TEST_F(SoundCacheTest, EachFileIsDecodedOnceAndShared) {
    SoundCache cache;
    const auto a = Tone("a.wma", 0.3);
    const auto b = Tone("b.wav", 0.2, AudioFileKind::Wav);
    const auto first = cache.Load(a);
    const auto again = cache.Load(a);
    const auto other = cache.Load(b);
    ASSERT_TRUE(first.clip && again.clip && other.clip);
    // A second Load of the same path returns the same clip instead of decoding again.
    EXPECT_EQ(first.clip, again.clip);
    const auto stats = cache.GetStats();
    EXPECT_EQ(stats.decodes, 2);
    EXPECT_EQ(stats.clips, 2u);
    EXPECT_EQ(stats.pcmBytes, first.clip->PcmBytes() + other.clip->PcmBytes());
    // Each frame costs 4 bytes, so a 0.2 s clip holds SecondsToFrames(0.2) * 4 bytes.
    EXPECT_EQ(other.clip->PcmBytes(), static_cast<std::size_t>(SecondsToFrames(0.2)) * 4);
}

// Music costs its players a streaming buffer, not the cache its whole PCM.
TEST_F(SoundCacheTest, LongSoundsAreLeftToStream) {
    SoundCache cache(SoundCache::Options{.streamAboveSeconds = 1.0});
    const auto music = cache.Load(Tone("music.wma", 2.0));
    const auto effect = cache.Load(Tone("effect.wma", 0.5));
    ASSERT_TRUE(music.clip && effect.clip);
    EXPECT_TRUE(music.clip->streamed);
    // A streamed clip keeps no PCM yet still knows its duration.
    EXPECT_TRUE(music.clip->pcm.empty());
    EXPECT_NEAR(music.clip->Duration(), 2.0, 0.1);
    EXPECT_FALSE(effect.clip->streamed);
    const auto stats = cache.GetStats();
    EXPECT_EQ(stats.streamedClips, 1u);
    EXPECT_EQ(stats.pcmBytes, effect.clip->PcmBytes());
}

TEST_F(SoundCacheTest, OverTheBudgetTheLeastRecentlyUsedGo) {
    const auto a = Tone("a.wav", 0.5, AudioFileKind::Wav);
    const auto b = Tone("b.wav", 0.5, AudioFileKind::Wav);
    const auto c = Tone("c.wav", 0.5, AudioFileKind::Wav);
    const std::size_t clipBytes = static_cast<std::size_t>(SecondsToFrames(0.5)) * 4;
    // The budget holds exactly two of the three equal clips.
    SoundCache cache(SoundCache::Options{.budgetBytes = 2 * clipBytes});
    const auto held = cache.Load(a).clip;
    cache.Load(b);
    cache.Load(a);  // a is now more recent than b
    // Trace: a and b decode (2 decodes), a hits and becomes newest, c decodes (3) and pushes out
    // b, now the least recently used.
    cache.Load(c);
    EXPECT_EQ(cache.GetStats().clips, 2u);
    EXPECT_EQ(cache.GetStats().decodes, 3);
    cache.Load(a);
    EXPECT_EQ(cache.GetStats().decodes, 3);
    cache.Load(b);
    // b was evicted, so loading it decodes again.
    EXPECT_EQ(cache.GetStats().decodes, 4);
    // A player holding an evicted clip keeps it whole.
    EXPECT_EQ(held->PcmBytes(), clipBytes);
}

TEST_F(SoundCacheTest, FilesThatDoNotDecodeGiveAReasonAndStayOut) {
    const std::string wma = Tone("good.wma", 0.5);
    std::ifstream in(wma, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"garbage.wma", std::string(4000, '\x5a')},
        {"empty.wma", ""},
        {"header-cut.wma", bytes.substr(0, 200)},
        {"text.wma", "this is not a sound\r\n"},
    };
    SoundCache cache;
    for (const Case& c : cases) {
        const std::string path = (folder.path() / c.name).string();
        // Each damaged file is written just before it is loaded.
        std::ofstream(path, std::ios::binary) << c.content;
        const auto result = cache.Load(path);
        EXPECT_FALSE(result.clip) << c.name;
        EXPECT_FALSE(result.error.empty()) << c.name;
    }
    const auto missing = cache.Load((folder.path() / "missing.wma").string());
    EXPECT_FALSE(missing.clip);
    EXPECT_FALSE(missing.error.empty());
    // No failed file, the missing one included, is kept in the cache.
    EXPECT_EQ(cache.GetStats().clips, 0u);
}

}  // namespace
}  // namespace quibbo
