/*
 * Checks how an object's states drive its single sound. A state naming a sound starts it and stops
 * the previous one, unchanged keeps the current sound, and nothing stops it. A looping run state
 * ends when its sound ends, and an object that is off stays silent unless it is named Doctor. The
 * listener records play and stop events by file name alone; Make writes the states, animation,
 * frames and a data file that points at sounds.txt, then creates the object.
 */
#include <gtest/gtest.h>

#include "object/game_object.h"
#include "platform/audio_file_writer.h"
#include "support/object_fixture.h"
#include "types/game_object_wrapper.h"

namespace quibbo {
namespace {

// An object whose "talk" state loops an animation while a half-second voice
// line plays, with states that change, keep or stop the sound.
class ObjectSoundTest : public testing::ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        platform.audio().SetListener([this](const AudioEvent& event) {
            // When the path has no separator, find_last_of returns npos, and npos + 1 wraps to 0,
            // so the whole path is kept.
            const std::string path = event.path.substr(event.path.find_last_of("\\/") + 1);
            events.push_back((event.kind == AudioEvent::Kind::Play ? "play " : "stop ") + path);
        });
        // Written as .wma while sounds.txt names .wav files; the events show that the .wma files
        // are played. The 0.5-second length sets when the talk run state ends.
        WriteTone("Info/Obj/hello.wma", 0.5);
        WriteTone("Info/Obj/bye.wma", 1.0);
        install.Write("Info/Obj/sounds.txt",
                      Lines("hello\n<CurrentDirectory>\\hello.wav\nnonloop\n\n"
                            "bye\n<CurrentDirectory>\\bye.wav\nnonloop\nload"));
    }
    void TearDown() override {
        platform.audio().SetListener(nullptr);
        ObjectFixture::TearDown();
    }

    void WriteTone(const std::string& relative, double seconds) {
        const auto host = install.path() / relative;
        std::filesystem::create_directories(host.parent_path());
        std::string error;
        ASSERT_TRUE(WriteAudioFile(host.string(), MakeTone(seconds, 440.0), AudioFileKind::WmaV2,
                                   error))
            << error;
    }

    GameObjectPtr Make(const std::string& name) {
        std::string states;
        // Each row of name:sound:animation becomes a five-line state record; e.g. talk:hello:loopy
        // yields talk, hello, loopy, nothing and a blank line, with b - a - 1 as the length of the
        // middle field.
        for (const char* s : {"default:nothing:still", "talk:hello:loopy", "wave:bye:still",
                              "keep:unchanged:still", "quiet:nothing:still"}) {
            const std::string row = s;
            const auto a = row.find(':');
            const auto b = row.find(':', a + 1);
            states += (states.empty() ? "" : "\n") + row.substr(0, a) + "\n" +
                      row.substr(a + 1, b - a - 1) + "\n" + row.substr(b + 1) + "\nnothing\n\n";
        }
        WriteObject("Obj", {.name = name, .states = states,
                            .animation = "\\Info\\Obj\\pic.bmp\n<CurrentDirectory>\\frames.txt\n"
                                         "still\n100\nnonloop\nnothing\na\nstatedone\n"
                                         "loopy\n100\nloop\nnothing\na b\nstatedone",
                            .frames = "a\nnothing\n-1\n-1\n0\n0\n10\n10\n\n"
                                      "b\nnothing\n-1\n-1\n10\n0\n10\n10\n"});
        // The data file names the sound file on its third line.
        install.Write("Info/Obj/data.txt",
                      Lines("<CurrentDirectory>\\states.txt\n<CurrentDirectory>\\animation.txt\n"
                            "<CurrentDirectory>\\sounds.txt\nnothing\n"));
        UseLayer();
        return Create("Obj");
    }

    std::vector<std::string> events;
};

TEST_F(ObjectSoundTest, StatesSwitchTheObjectsOneVoice) {
    const auto object = Make("dino");
    object->TurnOn();
    object->ProcessState("talk");
    // The event list shows that unchanged neither stops nor restarts hello.
    object->ProcessState("keep");   // unchanged: still talking
    object->ProcessState("wave");   // the previous state's sound stops, the new one starts
    object->ProcessState("quiet");  // nothing: the previous state's sound stops
    EXPECT_EQ(events, (std::vector<std::string>{"play hello.wma", "stop hello.wma",
                                                "play bye.wma", "stop bye.wma"}));
}

TEST_F(ObjectSoundTest, ALoopingRunStateEndsWithItsSound) {
    const auto object = Make("dino");
    auto& inner = dynamic_cast<GameObjectWrapper&>(*object).inner();
    object->TurnOn();
    // The run state starts from default, the state it later returns to.
    inner.StartRunState("talk");
    // At 400 ms the 500 ms voice line is still playing, so the loop continues.
    platform.clock().Advance(400);
    EXPECT_EQ(object->CurrentState(), "talk");
    platform.clock().Advance(200);  // the voice line ended at 500 ms; the next tick sees it
    // After 600 ms the run state has ended with its sound, returned to default, and cleared its
    // timer.
    EXPECT_EQ(object->CurrentState(), "default");
    EXPECT_EQ(object->TimerID(), 0);
}

TEST_F(ObjectSoundTest, OnlyTheDoctorSpeaksWhileOff) {
    const auto dino = Make("dino");
    // The dino was never turned on, so talk plays nothing.
    dino->ProcessState("talk");
    EXPECT_TRUE(events.empty());
    // Make rewrites the same folder with the name Doctor; this object is also off, yet its talk
    // state plays hello.
    const auto doctor = Make("Doctor");
    doctor->ProcessState("talk");
    EXPECT_EQ(events, (std::vector<std::string>{"play hello.wma"}));
}

}  // namespace
}  // namespace quibbo
