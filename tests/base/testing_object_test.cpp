/*
 * Tests the event log of TestingObject. Initialize names the general channel, its file, an
 * optional window text and a threshold. An event is written when its severity is not above its
 * channel's threshold. Channel names match ignoring case, each channel writes only to its own file
 * in the player's folder, and an unknown channel is reported once.
 */
#include "base/testing_object.h"

#include <gtest/gtest.h>

#include "base/global_variables.h"
#include "support/file_layer_fixture.h"

namespace quibbo {
namespace {

class EventLogTest : public testing::FileLayerFixture {
protected:
    void SetUp() override {
        FileLayerFixture::SetUp();
        // The tests need g_strAppPath to hold the layer's app path, and TearDown clears it so the
        // global does not carry into other tests.
        g_strAppPath = Files().AppPath();
    }
    void TearDown() override {
        g_strAppPath.clear();
        FileLayerFixture::TearDown();
    }
};

TEST_F(EventLogTest, TheGeneralChannelStartsEmptyAndKeepsWhatIsNotAboveItsThreshold) {
    player.Write("general.txt", "left over from the last run\r\n");
    TestingObject log;
    log.Initialize("general", "general.txt", nullptr, 10);
    // Initialize empties the leftover file, and the general channel writes no opening line.
    EXPECT_EQ(player.Read("general.txt"), "");
    // With threshold 10, severities 10 and 0 are written and 20 and 11 are not, each line ending
    // in CR LF.
    for (const auto& [severity, text] : {std::pair{20, "too detailed"},
                                         {10, "worth noting"},
                                         {0, "important"},
                                         {11, "also not"}}) {
        log.LogEvent(text, static_cast<Int16>(severity), "General");
    }
    EXPECT_EQ(player.Read("general.txt"), "worth noting\r\nimportant\r\n");
}

TEST_F(EventLogTest, ANewEventFileOpensWithItsFirstLineAndChannelsKeepToTheirFiles) {
    TestingObject log;
    log.Initialize("general", "general.txt", nullptr, 10);
    log.RegisterNewEventFile("Puzzle", "puzzle.txt", 20);
    log.LogEvent("piece placed", 20, "puzzle");
    // A registered channel's file opens with the fixed first line, and the channel named Puzzle is
    // reached as puzzle.
    EXPECT_EQ(player.Read("puzzle.txt"), "Initializing the Event Log\r\npiece placed\r\n");
    EXPECT_EQ(player.Read("general.txt"), "");
}

TEST_F(EventLogTest, AnUnknownChannelIsReportedOnceAndWrittenNowhere) {
    TestingObject log;
    log.Initialize("general", "general.txt", nullptr, 10);
    log.LogEvent("lost", 0, "nowhere");
    log.LogEvent("lost again", 0, "nowhere");
    EXPECT_EQ(diagnostics.size(), 1u);
    EXPECT_TRUE(DiagnosedAbout("no channel \"nowhere\""));
    EXPECT_EQ(player.Read("general.txt"), "");
}

TEST_F(EventLogTest, WithWindowOutputTheNewestEntryGoesOnTopOfTheWindow) {
    std::string window = "older\r\n";
    TestingObject log;
    log.Initialize("general", "general.txt", &window, 10);
    // With these outputs the event goes to the window only, placed ahead of the older text, and
    // the file stays empty.
    log.SetOutputs(false, true);
    log.LogEvent("newer", 0, "general");
    EXPECT_EQ(window, "newer\r\nolder\r\n");
    EXPECT_EQ(player.Read("general.txt"), "");
}

}  // namespace
}  // namespace quibbo
