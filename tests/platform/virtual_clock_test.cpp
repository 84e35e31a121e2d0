/*
 * Checks VirtualClock, whose Advance moves NowMs forward and runs repeating timers in due-time
 * order, with no real waiting.
 */
#include "platform/virtual_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quibbo {
namespace {

TEST(VirtualClock, FiresDueTimersInOrderOfDueTime) {
    VirtualClock clock;
    std::vector<std::string> fired;
    auto record = [&](const char* name) {
        // Logs the timer's name with the clock time at which it fired.
        return [&fired, &clock, name] { fired.push_back(name + std::to_string(clock.NowMs())); };
    };
    clock.SetTimer(50, record("frame@"));
    clock.SetTimer(30, record("anim@"));
    clock.SetTimer(50, record("late@"));  // same due time as frame: set later, fires later
    clock.Advance(100);
    // anim repeats every 30 ms and the other two every 50, so in 100 ms anim fires at 30, 60, 90
    // and the 50 ms pair at 50 and 100.
    EXPECT_EQ(fired, (std::vector<std::string>{"anim@30", "frame@50", "late@50", "anim@60",
                                               "anim@90", "frame@100", "late@100"}));
    EXPECT_EQ(clock.NowMs(), 100);
}

TEST(VirtualClock, ATimerKilledInACallbackNeverFiresAgain) {
    VirtualClock clock;
    int first = 0;
    int second = 0;
    TimerId secondId = 0;
    const TimerId firstId = clock.SetTimer(10, [&] {
        ++first;
        clock.KillTimer(secondId);  // due at the same moment, not fired yet
    });
    secondId = clock.SetTimer(10, [&] { ++second; });
    TimerId self = 0;
    int selfCount = 0;
    self = clock.SetTimer(20, [&] {
        ++selfCount;
        clock.KillTimer(self);
    });
    clock.Advance(100);
    EXPECT_EQ(first, 10);
    // first fires every 10 ms, ten times; at the shared 10 ms moment it kills second before second
    // runs, so second never fires.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(selfCount, 1);
    // KillTimer reports whether it removed a timer: first is still set the first time and gone the
    // second.
    EXPECT_TRUE(clock.KillTimer(firstId));
    EXPECT_FALSE(clock.KillTimer(firstId));
    EXPECT_EQ(clock.ActiveTimerCount(), 0u);
}

TEST(VirtualClock, TimersSetInACallbackStartFromThatMoment) {
    VirtualClock clock;
    std::vector<std::int64_t> times;
    clock.SetTimer(40, [&] {
        if (times.empty()) {
            clock.SetTimer(15, [&] { times.push_back(clock.NowMs()); });
        }
        times.push_back(-clock.NowMs());
    });
    clock.Advance(70);
    // The outer timer fires at 40 and sets a 15 ms timer due at 55, which repeats at 70; the
    // outer's next turn at 80 lies past the end.
    EXPECT_EQ(times, (std::vector<std::int64_t>{-40, 55, 70}));
}

TEST(VirtualClock, ShortIntervalsAreRaisedAndNestingIsRefused) {
    VirtualClock clock;
    int count = 0;
    clock.SetTimer(0, [&] {
        ++count;
        clock.Advance(1000);  // ignored: never nested
    });
    clock.Advance(100);
    // Interval 0 is raised to kMinimumTimerIntervalMs, so 100 ms gives 100 divided by that minimum
    // calls, and the nested Advance left the clock at 100.
    EXPECT_EQ(count, 100 / kMinimumTimerIntervalMs);
    EXPECT_EQ(clock.NowMs(), 100);
}

}  // namespace
}  // namespace quibbo
