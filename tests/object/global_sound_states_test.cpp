/*
 * Tests loading the global sound registry from Info/globalsoundstates.txt: each four-line record
 * of name, sound path, loop flag and a fourth line becomes a state with its own player, found by
 * name in any case. The fixture clears the global registry after each test so records do not leak
 * between tests.
 */
#include "object/global_sound_states.h"

#include <gtest/gtest.h>

#include "base/string_functions.h"
#include "support/sound_fixture.h"

namespace quibbo {
namespace {

class GlobalSoundStatesTest : public testing::SoundFixture {
protected:
    void TearDown() override {
        g_cGlobalSoundStates.Clear();
        SoundFixture::TearDown();
    }

    // The path mapper rewrites the <GlobalDirectory> placeholder, and the tick callback counts one
    // call per record read.
    void Load() {
        LoadGlobalSoundStates(
            [](const std::string& path) {
                return SF_replace(path, "<GlobalDirectory>\\", "\\Info\\GlobalReferences\\");
            },
            [this] { ++ticks; });
    }

    int ticks = 0;
};

TEST_F(GlobalSoundStatesTest, EachRecordGetsAPlayerOfItsOwnAndATick) {
    WriteTone("Info/GlobalReferences/theme.wma", 1.0);
    WriteTone("Info/jingle.wma", 0.5);
    // The .wav names are looked up as .wma files. The third record repeats Theme in other case and
    // is rejected; the fourth names a file that does not exist.
    install.Write("Info/globalsoundstates.txt",
                  "Theme\r\n<GlobalDirectory>\\theme.wav\r\nloop\r\nx\r\n"
                  "Jingle\r\n\\Info\\jingle.wav\r\nnonloop\r\nx\r\n"
                  "theme\r\n\\Info\\jingle.wav\r\nloop\r\nx\r\n"
                  "Lost\r\n\\Info\\lost.wav\r\nloop\r\nx\r\n");
    Load();
    // Four ticks but three states: the duplicate is dropped, while the lost record is kept with no
    // player.
    EXPECT_EQ(ticks, 4);
    ASSERT_EQ(g_cGlobalSoundStates.Count(), 3u);
    const auto theme = FindGlobalSoundState("THEME");
    const auto jingle = FindGlobalSoundState("jingle");
    ASSERT_TRUE(theme && jingle);
    EXPECT_EQ(theme->Sound(), Full("\\Info\\GlobalReferences\\theme.wma"));
    EXPECT_TRUE(theme->DoWeLoop());
    EXPECT_FALSE(jingle->DoWeLoop());
    EXPECT_FALSE(theme->IsOwned());
    EXPECT_FALSE(theme->Loaded());
    ASSERT_TRUE(theme->Player() && jingle->Player());
    EXPECT_NE(theme->Player(), jingle->Player());

    const auto lost = FindGlobalSoundState("lost");
    ASSERT_TRUE(lost);
    EXPECT_FALSE(lost->FileFound());
    EXPECT_FALSE(lost->Player());
    EXPECT_FALSE(FindGlobalSoundState("nothing"));

    const std::string file = Files().AppPath() + "/Info/globalsoundstates.txt";
    EXPECT_TRUE(DiagnosedAbout(file + ":9: the global sound \"theme\" is already defined"));
    EXPECT_TRUE(DiagnosedAbout(file + ":14: the sound file"));

    theme->PlaySound();
    jingle->PlaySound();
    // At 0.6 s the half-second jingle has ended, while the looping one-second theme keeps playing.
    Advance(0.6);
    EXPECT_TRUE(theme->IsPlaying());
    EXPECT_FALSE(jingle->IsPlaying());
}

TEST_F(GlobalSoundStatesTest, AMissingRegistryFileIsToldAndLoadsNothing) {
    Load();
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(g_cGlobalSoundStates.Empty());
    ASSERT_EQ(platform.shell().Calls().size(), 1u);
    EXPECT_EQ(platform.shell().Calls()[0].text,
              "File " + Files().AppPath() + "/Info/globalsoundstates.txt not found");
}

// WavToWma replaces only the first .wav, in any case, with lowercase .wma, even inside a longer
// extension.
TEST(WavToWmaTest, ReplacesTheFirstWavIgnoringCase) {
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"\\Info\\a.wav", "\\Info\\a.wma"},         {"\\Info\\A.WAV", "\\Info\\A.wma"},
        {"\\Info\\x.wav.wav", "\\Info\\x.wma.wav"}, {"\\Info\\a.wma", "\\Info\\a.wma"},
        {"\\Info\\wave.wave", "\\Info\\wave.wmae"}, {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WavToWma(c.path), c.expected) << c.path;
    }
}

}  // namespace
}  // namespace quibbo
