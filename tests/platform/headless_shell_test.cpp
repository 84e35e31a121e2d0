/*
 * Tests HeadlessShell, which stands in for system dialogs and shell calls, answering from queues
 * and recording each call, and VbRandom under a headless platform with a controllable clock.
 * Message boxes take queued answers matched to the buttons offered, falling back to the first
 * button. File dialogs take queued paths, where an empty path or an empty queue means cancel.
 * Every call is recorded in Calls() and passed to the listener.
 */
#include "platform/headless_shell.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace quibbo {
namespace {

TEST(HeadlessShell, AnswersMessageBoxesFromItsQueueElseTheFirstButton) {
    HeadlessShell shell;
    // Answers match button labels without regard to case, and the recorded answer is the button's
    // own label.
    shell.QueueAnswer("no");
    // OK and Cancel are offered, and "Maybe" is neither, so OK is pressed.
    shell.QueueAnswer("Maybe");  // not offered: the first button is pressed
    EXPECT_EQ(shell.ShowMessageBox("Continue?", "Quibbo", MessageBoxButtons::YesNo,
                                   MessageBoxIcon::Question),
              MessageBoxResult::No);
    EXPECT_EQ(shell.ShowMessageBox("Again?", "Quibbo", MessageBoxButtons::OkCancel,
                                   MessageBoxIcon::None),
              MessageBoxResult::Ok);
    // The queue is empty by now, so the first button, Yes, is pressed.
    EXPECT_EQ(shell.ShowMessageBox("Bye", "Quibbo", MessageBoxButtons::YesNoCancel,
                                   MessageBoxIcon::None),
              MessageBoxResult::Yes);
    ASSERT_EQ(shell.Calls().size(), 3u);
    EXPECT_EQ(shell.Calls()[0].answer, "No");
    EXPECT_EQ(shell.Calls()[1].answer, "OK");
}

TEST(HeadlessShell, RecordsEveryCallAndTellsItsListener) {
    HeadlessShell shell;
    std::vector<ShellCall::Kind> heard;
    // The listener hears five calls, one URL, one beep and three dialogs; queueing a file is no
    // call.
    shell.SetListener([&](const ShellCall& call) { heard.push_back(call.kind); });
    shell.OpenUrl("mailto:help@example.org");
    shell.Beep();
    shell.QueueOpenFile("/home/kid/me.jpg");
    // An empty queued path answers the dialog as a cancel.
    shell.QueueOpenFile("");
    EXPECT_EQ(shell.OpenFileDialog({"Choose a photo", "", ""}), "/home/kid/me.jpg");
    EXPECT_EQ(shell.OpenFileDialog({"Choose a photo", "", ""}), std::nullopt);
    EXPECT_EQ(shell.OpenFileDialog({"Choose a photo", "", ""}), std::nullopt);  // default: cancel
    EXPECT_EQ(heard.size(), 5u);
    EXPECT_EQ(shell.Calls()[0].text, "mailto:help@example.org");
    // Index 2 is the first dialog, after the URL and the beep; its text is the path chosen.
    EXPECT_EQ(shell.Calls()[2].text, "/home/kid/me.jpg");
}

TEST(HeadlessShell, OneRunningCopy) {
    HeadlessShell shell;
    EXPECT_TRUE(shell.ClaimSingleInstance("zarnok"));
    // Stands for another copy already holding the claim, so a later claim fails.
    shell.SetOtherInstanceRunning(true);
    EXPECT_FALSE(shell.ClaimSingleInstance("zarnok"));
}

TEST(VbRandom, FixedSeedsRepeatAndRandomizeFollowsTheClock) {
    ScopedHeadlessPlatform platform;
    // The same seed gives the same sequence, with every value in [0, 1).
    VbRandom a(7);
    VbRandom b(7);
    for (int i = 0; i < 100; ++i) {
        const float r = a.Rnd();
        EXPECT_EQ(r, b.Rnd());
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
    }
    a.Randomize();
    b.Randomize();
    EXPECT_EQ(a.Rnd(), b.Rnd());  // same clock, same base seed
    // After a tick, a and b are reseeded in turn; the next tick must give b a value different from
    // a's.
    platform.clock().Advance(1);
    b.Randomize();
    a.Randomize();
    const float afterTick = a.Rnd();
    platform.clock().Advance(1);
    b.Randomize();
    EXPECT_NE(afterTick, b.Rnd());
    a.Randomize();
    const float first = a.Rnd();
    a.Randomize();
    EXPECT_NE(a.Rnd(), first);  // reseeding again in the same millisecond moves on
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 300; ++i) {
        // Between includes both ends, and 300 draws must hit each of 1, 2 and 3 at least once.
        const int k = a.Between(1, 3);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 3);
        ++seen[k - 1];
    }
    EXPECT_GT(seen[0] * seen[1] * seen[2], 0);
}

}  // namespace
}  // namespace quibbo
