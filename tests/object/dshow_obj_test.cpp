/*
 * Tests the sound player against tones written by the fixture: setting clamps, gain and balance
 * reaching the voice, position and rate over simulated time, the end-of-sound rule for
 * StillPlaying, reloading, and the play and stop events and message boxes it reports. Each fixture
 * test loads one of two tones, a of one second and b of two, and moves time only through Advance,
 * so positions are compared with small tolerances.
 */
#include "object/dshow_obj.h"

#include <gtest/gtest.h>

#include "support/sound_fixture.h"

namespace quibbo {
namespace {

class DShowObjTest : public testing::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        WriteTone("Info/a.wma", 1.0);
        WriteTone("Info/b.wma", 2.0);
        a = Full("\\Info\\a.wma");
        b = Full("\\Info\\b.wma");
    }

    std::string a;
    std::string b;
    DShowObj player;
};

// Hundredths of a decibel map to amplitude as ten to the power hundredths/2000: -600 is -6 dB,
// giving 0.501187, and -2000 gives 0.1. -10000 and anything lower is silence, while -9999 still
// gives a tiny nonzero gain.
TEST(GainTest, HundredthsOfADecibelBecomeAmplitude) {
    const struct {
        int hundredths;
        double gain;
    } cases[] = {{0, 1.0},           {-600, 0.501187}, {-2000, 0.1}, {-4000, 0.01},
                 {-9999, 1.0012e-5}, {-10000, 0.0},    {-20000, 0.0}};
    for (const auto& c : cases) {
        // The tolerance is relative to the expected gain plus a small absolute floor, so the zero
        // cases are compared too.
        EXPECT_NEAR(GainFromHundredthsOfDb(c.hundredths), c.gain, c.gain * 1e-4 + 1e-9)
            << c.hundredths;
    }
}

// Volume is clamped to -10000..0, balance to -10000..10000 and rate to at least 0.1. Balance
// attenuates only the opposite side, so balance 2000 leaves the right at 1.0 and drops the left to
// the gain of -2000, which is 0.1.
TEST_F(DShowObjTest, VolumeBalanceAndRateAreClampedAndReachTheDevice) {
    player.Initialize(a);
    const struct {
        int volume, balance;
        double rate;
        int wantVolume, wantBalance;
        double wantRate, wantGain, wantLeft, wantRight;
    } cases[] = {
        {500, -20000, 0.0, 0, -10000, 0.1, 1.0, 1.0, 0.0},
        {-20000, 20000, -3.0, -10000, 10000, 0.1, 0.0, 0.0, 1.0},
        {-2000, 2000, 1.5, -2000, 2000, 1.5, 0.1, 0.1, 1.0},
        {-600, -4000, 0.5, -600, -4000, 0.5, 0.501187, 1.0, 0.01},
    };
    // The same player carries each case's settings into the next, so every case sets all three
    // values.
    for (const auto& c : cases) {
        player.SetVolume(c.volume);
        player.SetBalance(c.balance);
        player.SetRate(c.rate);
        EXPECT_EQ(player.GetVolume(), c.wantVolume);
        EXPECT_EQ(player.GetBalance(), c.wantBalance);
        EXPECT_DOUBLE_EQ(player.GetRate(), c.wantRate);
        const AudioVoice* voice = player.Voice();
        EXPECT_NEAR(voice->gain(), c.wantGain, 1e-5) << c.volume;
        EXPECT_NEAR(voice->leftGain(), c.wantLeft, 1e-5) << c.balance;
        EXPECT_NEAR(voice->rightGain(), c.wantRight, 1e-5) << c.balance;
    }
}

TEST_F(DShowObjTest, WithoutAFileEverythingIsQuietAndZero) {
    player.Play();
    player.SetVolume(-500);
    player.SetBalance(300);
    player.SetRate(2.0);
    player.SetPosition(0.5);
    player.SeekSound(0.2);
    player.Pause();
    player.StopSound();
    EXPECT_FALSE(player.StillPlaying(0));
    EXPECT_EQ(player.GetVolume(), 0);
    EXPECT_EQ(player.GetBalance(), 0);
    EXPECT_EQ(player.GetRate(), 0.0);
    EXPECT_EQ(player.GetPosition(), 0.0);
    EXPECT_EQ(player.GetDuration(), 0.0);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(platform.shell().Calls().empty());
}

// The end of a sound is the one thing that makes a player report not playing.
TEST_F(DShowObjTest, OnlyTheEndCountsAsNotPlaying) {
    player.Initialize(a);
    const double duration = player.GetDuration();
    ASSERT_NEAR(duration, 1.0, 0.1);
    EXPECT_TRUE(player.StillPlaying(0)) << "loaded, never played";
    player.Play();
    Advance(duration / 2);
    EXPECT_TRUE(player.StillPlaying(0));
    EXPECT_NEAR(player.GetPosition(), duration / 2, 0.002);
    Advance(duration / 2);
    EXPECT_FALSE(player.StillPlaying(0)) << "at the end";
    EXPECT_DOUBLE_EQ(player.GetPosition(), duration);
    Advance(5);
    EXPECT_FALSE(player.StillPlaying(0)) << "long after the end";
    // Stopping rewinds to zero and clears the ended state, so StillPlaying turns true again.
    player.StopSound();
    EXPECT_TRUE(player.StillPlaying(0)) << "stopped after the end";
    EXPECT_EQ(player.GetPosition(), 0.0);
    player.Play();
    Advance(0.25);
    player.Pause();
    Advance(5);
    EXPECT_TRUE(player.StillPlaying(0)) << "paused";
    EXPECT_NEAR(player.GetPosition(), 0.25, 0.002);
    player.Play();
    EXPECT_EQ(player.GetPosition(), 0.0) << "play starts from the beginning";
    Advance(duration + 0.01);
    EXPECT_FALSE(player.StillPlaying(0));
}

// Position advances by elapsed time times rate: 0.5 s at rate 2 reaches 1.0, then 0.5 s at rate
// 0.5 adds 0.25 for 1.25. At rate 4 the remaining 0.75 s of sound lasts about 0.19 s, well within
// the two seconds advanced.
TEST_F(DShowObjTest, RateChangesHowFastTheSoundRuns) {
    player.Initialize(b);
    player.SetRate(2.0);
    player.Play();
    Advance(0.5);
    EXPECT_NEAR(player.GetPosition(), 1.0, 0.002);
    player.SetRate(0.5);
    Advance(0.5);
    EXPECT_NEAR(player.GetPosition(), 1.25, 0.002);
    player.SetRate(4.0);
    Advance(player.GetDuration());
    EXPECT_FALSE(player.StillPlaying(0));
}

// Absolute positions clamp to 0..duration, and SeekSound moves relative to the current position
// with the same clamp: 0.2 plus 0.3 gives 0.5.
TEST_F(DShowObjTest, PositionsStayWithinTheSound) {
    player.Initialize(b);
    const double duration = player.GetDuration();
    player.SetPosition(-1);
    EXPECT_EQ(player.GetPosition(), 0.0);
    player.SetPosition(99);
    EXPECT_EQ(player.GetPosition(), duration);
    player.SetPosition(0.2);
    player.SeekSound(0.3);
    EXPECT_NEAR(player.GetPosition(), 0.5, 1e-9);
    player.SeekSound(-5);
    EXPECT_EQ(player.GetPosition(), 0.0);
    player.SeekSound(duration + 1);
    EXPECT_EQ(player.GetPosition(), duration);
}

// Loading the file already loaded keeps the player as it is; another file
// replaces the sound and its settings.
TEST_F(DShowObjTest, LoadingTheSameFileAgainChangesNothing) {
    player.Initialize(a);
    player.SetVolume(-3000);
    player.Play();
    Advance(0.3);
    // The same file named in other letter case is recognised as already loaded: volume and
    // position stay, and the cache reports a single decode.
    player.Initialize(g_strAppPath + "\\INFO\\A.WMA");
    EXPECT_EQ(player.GetVolume(), -3000);
    EXPECT_NEAR(player.GetPosition(), 0.3, 0.002);
    EXPECT_EQ(platform.audio().cache().GetStats().decodes, 1);
    player.Initialize(b);
    EXPECT_EQ(player.FileName(), b);
    EXPECT_EQ(player.GetVolume(), 0);
    EXPECT_EQ(player.GetPosition(), 0.0);
    // Replacing a playing sound reports its stop; loading b reports nothing more since it was
    // never played.
    EXPECT_EQ(events, (std::vector<std::string>{"play " + a, "stop " + a}));
}

// Expected events: play and stop for the second pair, only play for the third since its one-second
// sound ended before the stop, and play then stop from Remove.
TEST_F(DShowObjTest, StartsAndAudibleStopsAreTold) {
    player.Initialize(a);
    player.StopSound();  // never started: nothing to tell
    player.Play();
    player.StopSound();
    player.Play();
    Advance(2);
    player.StopSound();  // already over
    player.Play();
    player.Remove();
    EXPECT_EQ(events, (std::vector<std::string>{"play " + a, "stop " + a, "play " + a, "play " + a,
                                                "stop " + a}));
}

TEST_F(DShowObjTest, AFileThatCannotBePlayedIsToldOnceAndLeavesThePlayerSilent) {
    // Filler bytes that do not decode as a sound; loading the same broken file twice shows only
    // one message box.
    install.Write("Info/broken.wma", std::string(3000, '\x33'));
    const std::string broken = Full("\\Info\\broken.wma");
    player.Initialize(broken);
    player.Initialize(broken);
    const auto& calls = platform.shell().Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, ShellCall::Kind::MessageBox);
    EXPECT_EQ(calls[0].title, "Quibbo");
    // rfind at position zero checks that the text starts with this prefix; the reason after the
    // colon is not checked.
    EXPECT_EQ(calls[0].text.rfind(
                  "Cannot play the sound file " + Files().AppPath() + "/Info/broken.wma: ", 0),
              0u)
        << calls[0].text;
    EXPECT_FALSE(player.HasSound());
    player.Play();
    EXPECT_FALSE(player.StillPlaying(0));
    EXPECT_TRUE(events.empty());

    player.Initialize(a);
    player.Play();
    EXPECT_TRUE(player.StillPlaying(0));
    // A later good file plays normally and raises no further message.
    EXPECT_EQ(platform.shell().Calls().size(), 1u);
}

TEST_F(DShowObjTest, AMissingFileIsToldToo) {
    player.Initialize(Full("\\Info\\nowhere.wma"));
    ASSERT_EQ(platform.shell().Calls().size(), 1u);
    EXPECT_NE(platform.shell().Calls()[0].text.find("there is no such file"), std::string::npos);
    EXPECT_FALSE(player.HasSound());
}

}  // namespace
}  // namespace quibbo
