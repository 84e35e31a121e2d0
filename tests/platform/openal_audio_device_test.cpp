/*
 * Checks real-time playback through OpenAlAudioDevice. Each test writes a synthesised tone, drives
 * a DShowObj over the device that SetUp installs as the platform's audio, and waits on the device
 * clock for the sound to end. SetUp opens the device with a cache that streams anything longer
 * than half a second, skips the test when no device opens, and records each play or stop the
 * device reports into events. TearDown drops the player, puts the fixture's own audio back and
 * only then closes the device.
 */
#include "platform/openal_audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "object/dshow_obj.h"
#include "support/sound_fixture.h"

namespace quibbo {
namespace {

// Plays through OpenAL in real time. Without a sound card OpenAL's own null
// output stands in; set ALSOFT_DRIVERS (pulse, alsa...) to hear a real device.
class OpenAlAudioDeviceTest : public testing::SoundFixture {
protected:
    void SetUp() override {
        ::setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/0);
        SoundFixture::SetUp();
        std::string why;
        // With a 0.5 s streaming threshold the 0.3 s case below is decoded whole and the 0.8 s
        // case streams.
        device = OpenAlAudioDevice::Open(why, SoundCache::Options{.streamAboveSeconds = 0.5});
        if (!device) {
            GTEST_SKIP() << why;
        }
        device->SetListener([this](const AudioEvent& event) {
            events.push_back((event.kind == AudioEvent::Kind::Play ? "play " : "stop ") +
                             event.path);
        });
        // From here on every DShowObj plays through this device.
        Platform().InstallAudio(*device);
    }
    void TearDown() override {
        // The player is dropped before the device, and the fixture's own audio is reinstalled
        // before the device is destroyed.
        player.reset();
        Platform().InstallAudio(platform.audio());
        device.reset();
        SoundFixture::TearDown();
    }

    // Waits (on the device, in real time) for the end; false when it came.
    bool PlaysOnAfterWaiting() { return player->StillPlaying(10000); }

    std::unique_ptr<OpenAlAudioDevice> device;
    std::unique_ptr<DShowObj> player = std::make_unique<DShowObj>();
};

// seconds is the tone length; streamed marks a tone longer than the 0.5 s threshold set in SetUp.
struct PlayCase {
    const char* name;
    double seconds;
    bool streamed;
};

// Lets the test framework print a case by its name.
void PrintTo(const PlayCase& c, std::ostream* out) {
    *out << c.name;
}

class OpenAlPlaybackTest : public OpenAlAudioDeviceTest,
                           public ::testing::WithParamInterface<PlayCase> {};

TEST_P(OpenAlPlaybackTest, PlaysASynthesisedWmaToItsEnd) {
    const PlayCase& c = GetParam();
    WriteTone("Info/tone.wma", c.seconds);
    const std::string path = Full("\\Info\\tone.wma");
    player->Initialize(path);
    ASSERT_TRUE(player->HasSound());
    player->SetVolume(-2000);
    player->Play();
    // StillPlaying(0) answers at once, and straight after Play it reports the sound as running.
    EXPECT_TRUE(player->StillPlaying(0));
    if (c.streamed) {
        // A streamed clip adds nothing to the cache's PCM total but holds streaming buffers on the
        // device.
        EXPECT_EQ(device->cache().GetStats().pcmBytes, 0u);
        EXPECT_GT(device->Memory().streamingBytes, 0u);
    }
    EXPECT_FALSE(PlaysOnAfterWaiting()) << "on " << device->deviceName();
    // Played to its end, the position sits within 0.1 s of the duration.
    EXPECT_NEAR(player->GetPosition(), player->GetDuration(), 0.1);
    player->StopSound();
    // After StopSound, StillPlaying(0) still answers true and the position is back at zero.
    EXPECT_TRUE(player->StillPlaying(0));
    EXPECT_EQ(player->GetPosition(), 0.0);
    player->Play();
    EXPECT_FALSE(PlaysOnAfterWaiting()) << "played again from the start";
    // Only the two plays are logged: neither the natural end nor StopSound adds a stop entry.
    EXPECT_EQ(events, (std::vector<std::string>{"play " + path, "play " + path}));
}

INSTANTIATE_TEST_SUITE_P(Sounds, OpenAlPlaybackTest,
                         ::testing::Values(PlayCase{"Decoded", 0.3, false},
                                           PlayCase{"Streamed", 0.8, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenAlAudioDeviceTest, PauseHoldsTheSoundAndASeekPlaysOnFromThere) {
    WriteTone("Info/long.wma", 2.0);
    player->Initialize(Full("\\Info\\long.wma"));
    player->Play();
    player->Pause();
    // Paused straight after Play, the 2 s tone does not end within the wait.
    EXPECT_TRUE(PlaysOnAfterWaiting()) << "paused: the end never comes";
    const double paused = player->GetPosition();
    EXPECT_LT(paused, 1.0);
    // A second read gives the same position, so the paused sound is not moving.
    EXPECT_EQ(player->GetPosition(), paused);
    player->StopSound();
    EXPECT_TRUE(player->StillPlaying(0));
    EXPECT_EQ(player->GetPosition(), 0.0);

    player->Play();
    // Jumping to 1.9 s of 2.0 leaves 0.1 s, so the end comes well inside the wait.
    player->SetPosition(1.9);  // a running sound plays on from the new place
    EXPECT_FALSE(PlaysOnAfterWaiting());
    player->Remove();
    // At 2.0 s the tone is over the 0.5 s threshold and streamed, so Remove must free its
    // streaming buffers.
    EXPECT_EQ(device->Memory().streamingBytes, 0u) << "a removed voice holds no buffers";
}

}  // namespace
}  // namespace quibbo
