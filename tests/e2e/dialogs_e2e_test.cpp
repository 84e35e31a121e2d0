// The launcher, its dialogs and the loading window driven through
// quibbo-replay, on a copy of the fixture title that was never played.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/replay_fixture.h"

namespace quibbo {
namespace {

namespace fs = std::filesystem;

// Each test gets its own copy of the mini fixture title in a temporary folder. DialogMode.txt is
// removed from the copy, and the first test later expects the launcher to write it after the age
// question.
class DialogsReplayTest : public testing::ReplayFixture {
protected:
    DialogsReplayTest() {
        fs::copy(fs::path(QUIBBO_SOURCE_DIR) / "tests/fixtures/mini", title.path(),
                 fs::copy_options::recursive);
        fs::remove(title.path() / "DialogMode.txt");
    }
    // Plays the per-test copy in title.path(), not a shared fixture folder, so files written by
    // one test never reach another.
    testing::Played Play(const std::string& script) { return PlayTitle(title.path(), script); }
    // The trace's events from the first one that starts with `from`.
    static std::vector<std::string> EventsFrom(const testing::Played& run,
                                               const std::string& from) {
        // Collecting starts at the first event that begins with `from`. After that, every later
        // event is kept whether it matches or not. If nothing matches, the result is empty.
        std::vector<std::string> events;
        for (const auto& line : run.trace) {
            const std::string event = testing::Played::Event(line);
            if (!events.empty() || event.rfind(from, 0) == 0) {
                events.push_back(event);
            }
        }
        return events;
    }

    // The temporary folder that holds this test's copy of the title.
    testing::TempFolder title;
};

TEST_F(DialogsReplayTest, TheFirstStartGoesThroughTheAgeQuestionIntoTheGame) {
    // The window dump is taken while the difficulty menu is still open, so it shows the menu
    // visible with the chosen option set. The launcher screenshot is taken while button 1 is
    // hovered.
    const std::string dump = (work.path() / "windows.txt").string();
    const std::string shot = (work.path() / "launcher.png").string();
    const testing::Played run =
        Play("start launcher\nwait 200\nhover QuibboPrompt 1\nwindowshot QuibboPrompt " + shot +
             "\ndialog QuibboPrompt 2\nchoose frmDifficultyMenu 3 - 4 Years Old\n"
             "windowdump " +
             dump + "\ndialog frmDifficultyMenu 1\nwait 100\nclose\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // The order matters. DialogMode.txt is written before the menu hides. The settings files are
    // written after both windows are gone. The game screen appears before the loading window.
    const std::vector<std::string> expected = {"window QuibboPrompt hidden",
                                               "window frmDifficultyMenu shown",
                                               "write DialogMode.txt",
                                               "window frmDifficultyMenu hidden",
                                               "window DeruRizez hidden",
                                               "write personalize.txt",
                                               "write GraphicsMode.txt",
                                               "write DifficultyLevel.txt",
                                               "window Zoomble_Game_Screen shown",
                                               "window frmProgressBar shown"};
    const auto events = EventsFrom(run, "window QuibboPrompt hidden");
    // Guards the slice below, which would run past the end if fewer events were traced.
    ASSERT_GE(events.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + expected.size()), expected);
    EXPECT_TRUE(run.Has("window frmProgressBar hidden"));
    EXPECT_TRUE(run.Has("screen introscreen"));
    EXPECT_EQ(run.Last(), "exit");
    // Choosing "3 - 4 Years Old" stores the difficulty as Easy.
    EXPECT_EQ(data.Read("DifficultyLevel.txt"), "Easy\r\n");
    EXPECT_TRUE(fs::file_size(shot) > 0);

    const std::string windows = work.Read("windows.txt");
    // Each fragment is searched for on its own. Fragments without a trailing newline match only
    // the start of a window's line. The two Picture1 entries show the hovered button 1: index 2 is
    // visible one pixel right of and below index 1, which is hidden.
    for (const char* line :
         {"window DeruRizez visible=True enabled=True minimized=False x=64 y=64 w=100 h=60 | Deru "
          "Rizez\n",
          "window QuibboPrompt visible=False enabled=True minimized=False x=164 y=64 w=400 h=460 | "
          "Zarnok\n",
          "  picture Picture1(1) visible=False enabled=True x=60 y=118 w=280 h=66 | Play\n",
          "  picture Picture1(2) visible=True enabled=True x=61 y=119 w=280 h=66 | Play\n",
          "  label Label2 visible=True enabled=True x=16 y=396 w=314 h=32 underline=False "
          "italic=False | https://quibbo.example.org/\\nPlenko\n",
          "window frmDifficultyMenu visible=True enabled=True minimized=False",
          "  label Label1 visible=True enabled=True x=20 y=14 w=270 h=34 underline=False "
          "italic=False | Select Child's Age...\n",
          "  frame Frame1 visible=True enabled=True x=20 y=58 w=360 h=146 | Age Group\n",
          "  option Option1(0) visible=True enabled=True x=44 y=88 w=316 h=24 value=True | 3 - 4 "
          "Years Old\n",
          "  option Option1(2) visible=True enabled=True x=44 y=156 w=316 h=24 value=False | 8+ "
          "Years Old\n",
          "window frmProgressBar visible=False enabled=True minimized=False",
          "  shape shpProgressBar visible=True enabled=True x=24 y=84 w=0 h=41\n",
          "  label lblPercentLoaded visible=True enabled=True x=24 y=132 w=306 h=68 "
          "underline=False "
          "italic=False | 0% Loaded\n",
          "window Zoomble_Game_Screen visible=False"}) {
        EXPECT_NE(windows.find(line), std::string::npos) << line << "\n" << windows;
    }
}

// The first run is cut off by a crash after the game starts. It never reaches exit or the save to
// userdata.txt, so GameRunning.txt is left On.
TEST_F(DialogsReplayTest, ACrashLeavesTheFlagOnAndTheNextStartOffersSafeMode) {
    const testing::Played crashed = Play(
        "start game\nchoose frmDifficultyMenu 8+ Years Old\n"
        "dialog frmDifficultyMenu 1\nwait 500\ncrash\nclose\n");
    ASSERT_EQ(crashed.status, 0) << crashed.errors;
    EXPECT_FALSE(crashed.Has("exit"));
    EXPECT_FALSE(crashed.Has("write userdata.txt"));
    EXPECT_EQ(data.Read("GameRunning.txt"), "On\r\n");

    const std::string dump = (work.path() / "windows.txt").string();
    // The first dump is taken while frmSafeMode is shown and hovered. The second dump goes to a
    // separate ".2" file, so windows.txt still holds the safe-mode dialog.
    const testing::Played next = Play("start launcher\nhover frmSafeMode 1\nwindowdump " + dump +
                                      "\ndialog frmSafeMode 1\nwindowdump " + dump +
                                      ".2\n"
                                      "dialog QuibboPrompt 1\nwait 100\nclose\n");
    ASSERT_EQ(next.status, 0) << next.errors;
    // Confirming safe mode writes GameMode.txt before the dialog hides and the launcher appears.
    // GameRunning.txt is set back to Off.
    const auto events = EventsFrom(next, "window frmSafeMode shown");
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[1], "write GameMode.txt");
    EXPECT_EQ(events[2], "window frmSafeMode hidden");
    EXPECT_EQ(events[3], "window QuibboPrompt shown");
    EXPECT_EQ(data.Read("GameMode.txt"), "Safe\r\n");
    EXPECT_EQ(data.Read("GameRunning.txt"), "Off\r\n");
    const std::string windows = work.Read("windows.txt");
    EXPECT_NE(windows.find(
                  "  label Label1 visible=True enabled=True x=20 y=58 w=420 h=48 underline=False "
                  "italic=False | If the game freezed the last time you played, please select "
                  "\"Safe Mode\" and click \"Ok\"\n"),
              std::string::npos)
        << windows;
    EXPECT_NE(windows.find("  picture Picture1(2) visible=True"), std::string::npos) << windows;
    EXPECT_NE(windows.find("  option Option1(0) visible=True enabled=True x=44 y=140 w=356 h=24 "
                           "value=True | Safe Mode\n"),
              std::string::npos);
}

TEST_F(DialogsReplayTest, TheShellsAnswersAndTheEventLogShowInTheTrace) {
    // The reported OS version brings up the yes/no warning below, and the prepared "Yes" answer
    // lets the launcher go on. The dialog clicks then beep and minimise the launcher.
    const testing::Played run = Play(
        "osversion 4.90\nanswer Yes\nstart launcher\nhover QuibboPrompt Label3\nlink QuibboPrompt "
        "Label3\n"
        "link QuibboPrompt Label2 double\ndialog QuibboPrompt 9\ndialog QuibboPrompt 7\n"
        "dialog QuibboPrompt 13\nwindowdump " +
        (work.path() / "w.txt").string() + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(
        run.Has("msgbox Quibbo | Quibbo is designed to run on Windows 2000 and Windows XP. "
                "At this time, the game is not guaranteed to run on Windows 95/98/ME. "
                "Contact help@quibbo.example.org with any questions. Would you like to "
                "continue trying to run the game?"));
    EXPECT_TRUE(run.Has("url mailto:help@quibbo.example.org"));
    EXPECT_TRUE(run.Has("url https://quibbo.example.org/"));
    EXPECT_TRUE(run.Has("beep"));
    EXPECT_TRUE(run.Has("window QuibboPrompt minimized"));
    // A minimised launcher takes no clicks.
    EXPECT_FALSE(run.Has("url https://quibbo.example.org/buy"));
    EXPECT_NE(run.errors.find("QuibboPrompt is minimized; nothing happens"), std::string::npos);
    // Hovering Label3 shows it underlined and italic in the window dump.
    EXPECT_NE(
        work.Read("w.txt").find("label Label3 visible=True enabled=True x=16 y=430 w=314 h=18 "
                                "underline=True italic=True"),
        std::string::npos);

    // eventfile sends the Puzzle category to puzzle.txt at level 10. Level 10 is logged and level
    // 20 is dropped. The lower-case "puzzle" still reaches that file. General has no eventfile
    // line and still goes to general.txt.
    const testing::Played game = Play(
        "start game\ndialog frmDifficultyMenu 1\nwait 100\neventfile Puzzle puzzle.txt 10\n"
        "eventlog puzzle 10 a piece was placed\neventlog puzzle 20 too much detail\n"
        "eventlog General 0 noted\nclose\n");
    ASSERT_EQ(game.status, 0) << game.errors;
    EXPECT_EQ(data.Read("puzzle.txt"), "Initializing the Event Log\r\na piece was placed\r\n");
    EXPECT_EQ(data.Read("general.txt"), "noted\r\n");
}

TEST_F(DialogsReplayTest, AnotherRunningCopyEndsTheProgramAtOnce) {
    // othercopy makes another running copy visible to the program before it starts.
    const testing::Played run = Play("othercopy\nstart launcher\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // The message box is followed directly by exit. The launcher never shows and GameMode.txt is
    // never written.
    const auto events = EventsFrom(run, "msgbox");
    EXPECT_EQ(events, (std::vector<std::string>{
                          "msgbox Quibbo | Another version of Quibbo is already running", "exit"}));
    EXPECT_FALSE(run.Has("window QuibboPrompt shown"));
    EXPECT_FALSE(fs::exists(data.path() / "GameMode.txt"));
}

}  // namespace
}  // namespace quibbo
