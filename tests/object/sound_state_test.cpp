/*
 * Tests how a SoundState plays. A state parented to an object plays through that object's one
 * player, so its states replace each other there, while a state without a parent gets a player of
 * its own once its file is found. Initialize turns a .wav name into its .wma twin and checks that
 * file, and a missing file makes every later call do nothing. The fixture writes tones of one, two
 * and three seconds; Advance moves the fake clock, and events records each play and stop the audio
 * layer sees.
 */
#include "object/sound_state.h"

#include <gtest/gtest.h>

#include "support/sound_fixture.h"

namespace quibbo {
namespace {

// An object is modelled by its one player; its states play through it.
class SoundStateTest : public testing::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        WriteTone("Info/Nurse/hello.wma", 1.0);
        WriteTone("Info/Nurse/song.wma", 2.0);
        WriteTone("Info/music.wma", 3.0);
    }

    // Sets the name and the parent player before Initialize, with false for the global flag.
    std::shared_ptr<SoundState> Owned(const std::string& name, const std::string& contentPath) {
        auto state = std::make_shared<SoundState>();
        state->SetName(name);
        state->SetParent(objectPlayer);
        state->Initialize(Full(contentPath), false);
        return state;
    }

    // No parent, so the state must create its own player; isGlobal is passed through as given.
    std::shared_ptr<SoundState> Ownerless(const std::string& contentPath, bool isGlobal) {
        auto state = std::make_shared<SoundState>();
        state->Initialize(Full(contentPath), isGlobal);
        return state;
    }

    // Held only by the fixture, so resetting it, as the last test does, ends the player.
    std::shared_ptr<DShowObj> objectPlayer = std::make_shared<DShowObj>();
};

TEST_F(SoundStateTest, TwoStatesOfAnObjectReplaceEachOtherInItsPlayer) {
    auto hello = Owned("hello", "\\Info\\Nurse\\hello.wav");
    auto song = Owned("song", "\\Info\\Nurse\\song.wav");
    // Starting song while hello plays stops hello in the shared player, which gives the "stop"
    // event between the two plays.
    hello->PlaySound();
    Advance(0.2);
    song->PlaySound();
    EXPECT_EQ(objectPlayer->FileName(), song->Sound());
    // At 1.5 s the one-second hello would have ended, but song started at 0.2 s and runs to 2.2 s.
    Advance(1.3);  // past the end of hello, not of song
    EXPECT_TRUE(song->IsPlaying());
    EXPECT_TRUE(hello->IsPlaying()) << "it asks the object's player, which plays song";
    // At 2.5 s song has ended too, so the shared player is idle.
    Advance(1.0);
    EXPECT_FALSE(song->IsPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"play " + hello->Sound(), "stop " + hello->Sound(),
                                                "play " + song->Sound()}));
}

TEST_F(SoundStateTest, PlayingAgainRestartsWithoutReloading) {
    auto hello = Owned("hello", "\\Info\\Nurse\\hello.wav");
    hello->PlaySound();
    hello->SetVolume(-3000);
    Advance(0.5);
    // A second PlaySound rewinds the loaded file to 0 rather than loading it again, so the file is
    // decoded only once.
    hello->PlaySound();
    EXPECT_EQ(objectPlayer->GetPosition(), 0.0);
    EXPECT_EQ(objectPlayer->GetVolume(), -3000) << "a reload would have reset the volume";
    // 0.9 s after the restart is still inside the one-second sound.
    Advance(0.9);
    EXPECT_TRUE(hello->IsPlaying());
    EXPECT_EQ(platform.audio().cache().GetStats().decodes, 1);
}

TEST_F(SoundStateTest, AWavWhoseWmaTwinIsMissingIsMissing) {
    // Only the .wav file is written, so the .wma name that Initialize builds does not exist.
    WriteTone("Info/Nurse/only.wav", 0.5, AudioFileKind::Wav);
    auto owned = Owned("only", "\\Info\\Nurse\\only.wav");
    auto ownerless = Ownerless("\\Info\\Nurse\\only.wav", true);
    for (const auto& state : {owned, ownerless}) {
        EXPECT_EQ(state->Sound(), Full("\\Info\\Nurse\\only.wma"));
        EXPECT_FALSE(state->FileFound());
        state->PlaySound();
        EXPECT_FALSE(state->IsPlaying());
    }
    EXPECT_FALSE(ownerless->Player()) << "no player for a missing file";
    EXPECT_FALSE(objectPlayer->HasSound());
    EXPECT_TRUE(events.empty());
    // A missing file raises no message box here, unlike a missing sounds.txt.
    EXPECT_TRUE(platform.shell().Calls().empty());
}

TEST_F(SoundStateTest, NotPlayingAfterTheEndButPlayingAfterAStop) {
    auto hello = Owned("hello", "\\Info\\Nurse\\hello.wav");
    hello->PlaySound();
    // Advancing by the full duration carries the sound to its end.
    Advance(objectPlayer->GetDuration());
    EXPECT_FALSE(hello->IsPlaying());
    // After the sound has ended, IsPlaying reports true once StopSound is called, and this test
    // expects that.
    hello->StopSound();
    EXPECT_TRUE(hello->IsPlaying());
}

// Global sounds have players of their own, so music plays on beside an object.
TEST_F(SoundStateTest, AGlobalSoundPlaysBesideAnObjectsSound) {
    auto music = Ownerless("\\Info\\music.wav", true);
    music->SetName("music");
    auto hello = Owned("hello", "\\Info\\Nurse\\hello.wav");
    music->PlaySound();
    hello->PlaySound();
    EXPECT_NE(music->Player(), hello->Player());
    // At 1.5 s the one-second hello has ended while the three-second music plays on.
    Advance(1.5);
    EXPECT_FALSE(hello->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    // Advancing the rest of music's duration carries it to its end.
    Advance(music->Player()->GetDuration() - 1.5);
    EXPECT_FALSE(music->IsPlaying());
    // No stop event appears, because the two sounds never shared a player.
    EXPECT_EQ(events,
              (std::vector<std::string>{"play " + music->Sound(), "play " + hello->Sound()}));
}

TEST_F(SoundStateTest, PreloadingHandsTheFileToThePlayerWithoutPlaying) {
    auto hello = Owned("hello", "\\Info\\Nurse\\hello.wav");
    auto song = Owned("song", "\\Info\\Nurse\\song.wav");
    hello->LoadSound();
    song->LoadSound();
    EXPECT_TRUE(hello->Loaded());
    EXPECT_EQ(objectPlayer->FileName(), song->Sound()) << "the last preloaded state stays loaded";
    auto music = Ownerless("\\Info\\music.wav", true);
    // The global state has no loaded file until LoadSound, which creates its player and hands it
    // the file.
    EXPECT_FALSE(music->Loaded());
    music->LoadSound();
    EXPECT_TRUE(music->Loaded());
    EXPECT_EQ(music->Player()->FileName(), music->Sound());
    // Loading alone starts nothing, so no play events appear.
    EXPECT_TRUE(events.empty());
}

TEST_F(SoundStateTest, PositionIsSetOnlyOnAStatesOwnPlayer) {
    auto hello = Owned("hello", "\\Info\\Nurse\\hello.wav");
    // Not global, yet without a parent it still gets a player of its own.
    auto music = Ownerless("\\Info\\music.wav", false);
    hello->LoadSound();
    music->LoadSound();
    hello->SetPosition(0.5);
    music->SetPosition(0.5);
    // The owned state's SetPosition leaves the shared player at 0, while the ownerless state moves
    // its own player to 0.5.
    EXPECT_EQ(objectPlayer->GetPosition(), 0.0);
    EXPECT_EQ(music->Player()->GetPosition(), 0.5);
}

TEST_F(SoundStateTest, LoopWordAndTheWavRuleOnlyTouchTheFirstMatch) {
    SoundState state;
    // The loop word must be "loop" itself, in any case; "loops" does not count.
    state.SetLoopState("LOOP");
    EXPECT_TRUE(state.DoWeLoop());
    state.SetLoopState("loops");
    EXPECT_FALSE(state.DoWeLoop());
    // Only the first ".wav", matched without regard to case, becomes .wma: the folder a.WAV
    // changes and b.wav stays.
    state.Initialize(Full("\\Info\\a.WAV\\b.wav"), true);
    EXPECT_EQ(state.Sound(), Full("\\Info\\a.wma\\b.wav"));
}

TEST_F(SoundStateTest, AStateOutlivingItsObjectDoesNothing) {
    auto hello = Owned("hello", "\\Info\\Nurse\\hello.wav");
    // The state does not keep the player alive, so after the reset every call finds no player and
    // does nothing.
    objectPlayer.reset();
    hello->PlaySound();
    hello->Pause();
    hello->StopSound();
    EXPECT_FALSE(hello->IsPlaying());
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace quibbo
