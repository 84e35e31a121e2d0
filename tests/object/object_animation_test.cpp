/*
 * Tests frame animation of a game object built from written frames, animation and state files:
 * timed frame steps, run-states that return to default, sets of different lengths, looping,
 * lead-frame offsets that move the object, and stopping in the background, on TurnOff or on
 * release. Shown reads the texture x of each current frame, so each number names a frame; time
 * moves only through the fake clock.
 */
#include <gtest/gtest.h>

#include "object/game_object.h"
#include "support/object_fixture.h"
#include "types/game_object_wrapper.h"

namespace quibbo {
namespace {

// Frames a, b, c, d, e stand at texture x 1, 2, 3, 4, 5; "mover" steps right.
class ObjectAnimationTest : public testing::ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        std::string frames;
        int x = 1;
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            frames += std::string(name) + "\nnothing\n-1\n-1\n" + std::to_string(x++) +
                      "\n0\n10\n10\n\n";
        }
        // The mover frame puts stable+4 in its first offset field, which the slide test shows
        // moving the object four pixels right each time it is shown.
        frames += "mover\nnothing\nstable+4\n-1\n9\n0\n10\n10\n";
        // Each animation gives its interval in milliseconds, loop or nonloop, one line per frame
        // set, and ends with statedone; pair has two sets, of two and three frames.
        const std::string animation =
            "\\Info\\Obj\\pic.bmp\n<CurrentDirectory>\\frames.txt\n"
            "still\n100\nloop\nnothing\ne\nstatedone\n"
            "walk\n100\nnonloop\nnothing\na b c\nstatedone\n"
            "pair\n50\nnonloop\nnothing\na b\na b c\nstatedone\n"
            "spin\n30\nloop\nnothing\na b\nstatedone\n"
            "slide\n20\nloop\nnothing\nmover mover\nstatedone";
        std::string states;
        // Each state line maps a state name to an animation; stop uses nothing and keep uses
        // unchanged.
        for (const char* state : {"default:still", "walk:walk", "pair:pair", "spin:spin",
                                  "slide:slide", "stop:nothing", "keep:unchanged"}) {
            const std::string s = state;
            const auto colon = s.find(':');
            states += (states.empty() ? "" : "\n") + s.substr(0, colon) + "\nnothing\n" +
                      s.substr(colon + 1) + "\nnothing\n\n";
        }
        WriteObject("Obj", {.name = "obj", .states = states, .animation = animation,
                            .frames = frames});
        object = Create("Obj");
        ASSERT_TRUE(object);
        // The created object is a wrapper; inner is the GameObject it holds, which exposes frames
        // and run-states.
        inner = &dynamic_cast<GameObjectWrapper&>(*object).inner();
        object->TurnOn();
    }

    // The texture x of each frame shown now: which frames they are.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const auto& frame : inner->CurrentFrames()) {
            shown.push_back(frame->textureX);
        }
        return shown;
    }

    GameObjectPtr object;
    GameObject* inner = nullptr;
};

TEST_F(ObjectAnimationTest, ANonLoopingRunStateShowsEachFrameThenReturns) {
    EXPECT_EQ(Shown(), std::vector<int>{5});
    EXPECT_EQ(object->TimerID(), 0);  // one frame: no timer
    inner->StartRunState("walk");
    EXPECT_EQ(Shown(), std::vector<int>{1});
    EXPECT_NE(object->TimerID(), 0);
    // The frame changes exactly when a full 100 ms interval has passed, not before.
    platform.clock().Advance(99);
    EXPECT_EQ(Shown(), std::vector<int>{1});
    platform.clock().Advance(1);
    EXPECT_EQ(Shown(), std::vector<int>{2});
    platform.clock().Advance(100);
    // The last frame's tick ends the run-state, and the return state shows at once.
    EXPECT_EQ(object->CurrentState(), "default");
    EXPECT_EQ(Shown(), std::vector<int>{5});
    EXPECT_EQ(object->TimerID(), 0);
    // Returning to the one-frame default state leaves no timer running on the clock.
    EXPECT_EQ(platform.clock().ActiveTimerCount(), 0u);
}

TEST_F(ObjectAnimationTest, SetsOfDifferentLengthsFinishWhenTheLongestWraps) {
    object->ProcessState("pair");
    std::vector<std::vector<int>> seen = {Shown()};
    for (int tick = 0; tick < 3; ++tick) {
        platform.clock().Advance(50);
        seen.push_back(Shown());
    }
    // Each tick advances both sets: the two-frame set wraps back to a while the three-frame set
    // reaches c, which ends the run.
    const std::vector<std::vector<int>> expected = {{1, 1}, {2, 2}, {1, 3}, {1, 3}};
    EXPECT_EQ(seen, expected);  // done at tick 2 (third frame shown); nothing moves after
    EXPECT_EQ(object->TimerID(), 0);
    EXPECT_EQ(object->CurrentState(), "pair");  // no return state: stays on its last frames
}

TEST_F(ObjectAnimationTest, LoopingStatesRunOnAndAreNotRestartedByTheSameState) {
    object->ProcessState("spin");
    platform.clock().Advance(30);
    EXPECT_EQ(Shown(), std::vector<int>{2});
    const auto timer = object->TimerID();
    object->ProcessState("spin");
    // Asking again for the looping state already running keeps the same timer and frame instead of
    // restarting.
    EXPECT_EQ(object->TimerID(), timer);
    EXPECT_EQ(Shown(), std::vector<int>{2});
    object->ProcessState("keep");  // "unchanged": still spinning
    platform.clock().Advance(30 * 4);
    // Four more 30 ms ticks on a two-frame loop land back on b.
    EXPECT_EQ(Shown(), std::vector<int>{2});
    object->ProcessState("stop");  // "nothing": frozen where it stands
    EXPECT_EQ(object->TimerID(), 0);
    platform.clock().Advance(300);
    EXPECT_EQ(Shown(), std::vector<int>{2});
}

TEST_F(ObjectAnimationTest, ALeadFrameOffsetStablePlusFourMovesTheObjectEachTick) {
    object->Setxpos(100);
    object->ProcessState("slide");
    // Entering the state shows mover once, adding 4; five 20 ms ticks add 20 more, giving 124.
    EXPECT_EQ(object->xpos(), 104);
    platform.clock().Advance(20 * 5);
    EXPECT_EQ(object->xpos(), 124);
}

TEST_F(ObjectAnimationTest, NothingMovesWhileTheProgramIsInTheBackground) {
    object->ProcessState("spin");
    g_bAppActive = false;
    platform.clock().Advance(300);
    // While g_bAppActive is false the clock ticks change nothing, and on return one interval moves
    // just one frame with no catch-up.
    EXPECT_EQ(Shown(), std::vector<int>{1});
    g_bAppActive = true;
    platform.clock().Advance(30);
    EXPECT_EQ(Shown(), std::vector<int>{2});
}

TEST_F(ObjectAnimationTest, TurningOffStopsTheTimerAndTurningOnRestarts) {
    object->ProcessState("spin");
    platform.clock().Advance(30);
    object->TurnOff();
    EXPECT_EQ(object->TimerID(), 0);
    EXPECT_EQ(platform.clock().ActiveTimerCount(), 0u);
    object->TurnOn();
    EXPECT_EQ(Shown(), std::vector<int>{1});  // from its first frame again
}

TEST_F(ObjectAnimationTest, AReleasedObjectIsNeverTickedAgain) {
    object->ProcessState("spin");
    object->Release(false);
    object.reset();
    platform.clock().Advance(300);  // must not touch the freed object (ASan would tell)
    SUCCEED();
}

}  // namespace
}  // namespace quibbo
