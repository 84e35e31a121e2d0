// The frame clock, the animation timers and the subgame timers on the virtual clock.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/global_variables.h"
#include "platform/platform.h"
#include "render/animated_objects.h"
#include "render/frame_timer.h"
#include "render/subgame_timers.h"

namespace quibbo {
namespace {

// Counts draw calls only; draw is overridden directly, so DrawFrame and the layers are never
// reached.
class CountingFrameSource : public FrameSource {
public:
    void draw() override { ++frames; }
    bool HasCurrentScreen() const override { return true; }
    void DrawLayer(FrameLayer, const FrameTarget&) override {}
    DeviceContext* MemoryDC() override { return nullptr; }
    int frames = 0;
};

// An animation that reports the timer ID it was started with and counts its updates.
class Animated : public AnimatedObject {
public:
    TimerId TimerID() const override { return id; }
    void UpdateAnimationState() override { ++updates; }
    TimerId id = 0;
    int updates = 0;
};

// A subgame that reports its update timer ID and counts its updates.
class PlayArea : public Subgame {
public:
    TimerId UpdateTimerID() const override { return id; }
    void UpdateGameData() override { ++updates; }
    TimerId id = 0;
    int updates = 0;
};

// The timer starts first so its ID is stored before the object is registered; the test keeps the
// returned pointer and may release it.
std::shared_ptr<Animated> StartAnimation(int intervalMs) {
    auto object = std::make_shared<Animated>();
    object->id = StartAnimationTimer(intervalMs);
    AddAnimatedObject(object);
    return object;
}

class Timers : public ::testing::Test {
protected:
    // Restores the globals these tests change and clears the current subgame of all four kinds, so
    // no area outlives its test.
    ~Timers() override {
        g_bAppActive = true;
        g_cAnimatedObjects.Clear();
        g_strDifficulty = "Normal";
        for (const SubgameKind kind : {SubgameKind::Puzzle, SubgameKind::Bobbler,
                                       SubgameKind::BallAndPaddle, SubgameKind::Shooter}) {
            SetCurrentSubgame(kind, {});
        }
    }

    // The timer runs at the kind's interval; the area then becomes the current subgame of that
    // kind, which is what a tick with that ID reaches.
    std::shared_ptr<PlayArea> StartSubgame(SubgameKind kind) {
        auto area = std::make_shared<PlayArea>();
        area->id = StartSubgameTimer(kind);
        SetCurrentSubgame(kind, area);
        return area;
    }

    ScopedHeadlessPlatform platform;
};

TEST_F(Timers, InTheBackgroundStopFramesAndAnimationsButNotSubgames) {
    auto layer = std::make_shared<CountingFrameSource>();
    StartFrameTimer(layer);
    auto animation = StartAnimation(100);
    auto bobbler = StartSubgame(SubgameKind::Bobbler);

    platform.clock().Advance(300);
    // Frames come every 50 ms, the animation every 100 ms and the bobbler every 75 ms, so 300 ms
    // gives 6, 3 and 4.
    EXPECT_EQ(layer->frames, 6);
    EXPECT_EQ(animation->updates, 3);
    EXPECT_EQ(bobbler->updates, 4);

    g_bAppActive = false;
    // While the app is inactive only the bobbler goes on, with four more updates reaching 8.
    platform.clock().Advance(300);
    EXPECT_EQ(layer->frames, 6);
    EXPECT_EQ(animation->updates, 3);
    EXPECT_EQ(bobbler->updates, 8);

    g_bAppActive = true;  // drawing and animation go on where they stood
    platform.clock().Advance(100);
    // 100 ms more gives two frames and one animation update.
    EXPECT_EQ(layer->frames, 8);
    EXPECT_EQ(animation->updates, 4);
}

TEST_F(Timers, AnimationsOfDifferentIntervalsTickIndependently) {
    auto fast = StartAnimation(30);
    auto slow = StartAnimation(70);
    // 210 ms holds seven 30 ms ticks and three 70 ms ones.
    platform.clock().Advance(210);
    EXPECT_EQ(fast->updates, 7);
    EXPECT_EQ(slow->updates, 3);
    EXPECT_EQ(g_cAnimatedObjects.Count(), 2u);

    // Stopping a timer also removes its object from g_cAnimatedObjects, leaving only the slow one,
    // keyed by its timer.
    StopAnimationTimer(fast->id);
    platform.clock().Advance(70);
    EXPECT_EQ(fast->updates, 7);
    EXPECT_EQ(slow->updates, 4);
    EXPECT_EQ(g_cAnimatedObjects.Count(), 1u);
    EXPECT_TRUE(g_cAnimatedObjects.Contains(AnimationTimerKey(slow->id)));
}

TEST_F(Timers, NeverCallAnObjectOrLayerThatWasReleased) {
    auto layer = std::make_shared<CountingFrameSource>();
    StartFrameTimer(layer);
    auto animation = StartAnimation(50);
    auto puzzle = StartSubgame(SubgameKind::Puzzle);
    platform.clock().Advance(100);
    // Released without stopping their timers: the ticks still come and find nobody.
    layer.reset();
    animation.reset();
    puzzle.reset();
    platform.clock().Advance(500);
    // All three timers are still on the clock; the test passes only if none of their ticks reached
    // the freed objects.
    EXPECT_EQ(platform.clock().ActiveTimerCount(), 3u);
}

TEST_F(Timers, ASubgameTickOfAnotherIdChangesNothing) {
    auto old = StartSubgame(SubgameKind::Shooter);
    // The shooter's interval at normal difficulty is 60 ms, so one update.
    platform.clock().Advance(60);
    EXPECT_EQ(old->updates, 1);
    // A new shooter takes the slot; the old timer, still running, reaches nobody.
    auto current = StartSubgame(SubgameKind::Shooter);
    platform.clock().Advance(120);
    EXPECT_EQ(old->updates, 1);
    EXPECT_EQ(current->updates, 2);
    // Even the current shooter's ID does nothing when the tick names another kind.
    SubgameTimerProc(SubgameKind::Puzzle, current->id);  // no puzzle is current
    EXPECT_EQ(current->updates, 2);
}

TEST_F(Timers, SubgameIntervalsFollowTheKindAndForTheShooterTheDifficulty) {
    EXPECT_EQ(SubgameUpdateInterval(SubgameKind::Puzzle), 100);
    EXPECT_EQ(SubgameUpdateInterval(SubgameKind::Bobbler), 75);
    EXPECT_EQ(SubgameUpdateInterval(SubgameKind::BallAndPaddle), 50);
    EXPECT_EQ(SubgameUpdateInterval(SubgameKind::Shooter), 60);
    g_strDifficulty = "hard";
    // Given in lower case, the difficulty still shortens the shooter's interval.
    EXPECT_EQ(SubgameUpdateInterval(SubgameKind::Shooter), 50);
}

TEST_F(Timers, AnUpdateMayStopItsOwnAnimationAndStartAnother) {
    class SelfStopping : public Animated {
    public:
        // Stops its own timer and starts a new 10 ms animation from inside the update.
        void UpdateAnimationState() override {
            ++updates;
            StopAnimationTimer(id);
            next = StartAnimation(10);
        }
        std::shared_ptr<Animated> next;
    };
    auto first = std::make_shared<SelfStopping>();
    first->id = StartAnimationTimer(10);
    AddAnimatedObject(first);
    // The first timer fires at 10 ms and is stopped there; the new one fires at 20 and 30 ms,
    // giving 1 and 2 updates.
    platform.clock().Advance(30);
    EXPECT_EQ(first->updates, 1);
    ASSERT_TRUE(first->next);
    EXPECT_EQ(first->next->updates, 2);
}

}  // namespace
}  // namespace quibbo
