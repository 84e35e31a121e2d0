/*
 * Checks ScreenKeeper, which lists the screens named in a screens file, builds them on request,
 * caches them, and writes and reads a saved game of screen states. The fixture writes ten objects,
 * each with a default and an open state, and lists them all in Info/screens.txt. It then
 * initialises the keeper from that list. Tests request, release and save screens, then inspect the
 * cache by key and by stamp, and inspect the player folder for saved files.
 */
#include "flow/screen_keeper.h"

#include <gtest/gtest.h>

#include "support/object_fixture.h"

namespace quibbo {
namespace {

class ScreenKeeperTest : public testing::ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        std::string list;
        for (const char* name : {"hall", "room1", "room2", "room3", "room4", "room5", "tools",
                                 "cursors", "shooterarcade", "game"}) {
            // Only game gets the subgame type, which the keeper builds afresh on every request.
            const std::string type = std::string(name) == "game" ? "subgame" : "hall";
            WriteObject(name, {.type = type, .name = name,
                               .states = "default\nnothing\nnothing\nnothing\n\n\n"
                                         "open\nnothing\nnothing\nnothing\n\n"});
            // Each list entry is a backslash path to that object's header file.
            list += std::string("\\Info\\") + name + "\\header.txt\n";
        }
        install.Write("Info/screens.txt", Lines(list));
        UseLayer();
        keeper.InitializeScreenKeeper("\\Info\\screens.txt", {}, nullptr);
    }

    // Stamp of a cached screen; by the stamps listed in the eviction test, a larger stamp means it
    // was asked for longer ago.
    Int16 StampOf(const char* name) { return keeper.Cache().Find(name)->m_nTimeStamp; }

    // Keys in the cache's own iteration order, which the tests compare as whole vectors.
    std::vector<std::string> Cached() {
        std::vector<std::string> names;
        for (const auto& entry : keeper.Cache()) {
            names.push_back(entry.key);
        }
        return names;
    }

    ScreenKeeper keeper;
};

TEST_F(ScreenKeeperTest, ListsScreensAndHandsBackCachedOnes) {
    // Names match without regard to case, and attic is in no list.
    EXPECT_TRUE(keeper.DoesScreenExist("ROOM1"));
    EXPECT_FALSE(keeper.DoesScreenExist("attic"));
    EXPECT_EQ(keeper.EnumerateScreens().size(), 8u);  // all but tools and cursors
    const auto a = keeper.GetScreen("hall");
    const auto b = keeper.GetScreen("room1");
    // A cached screen is handed back as the same object, whatever the case of the name.
    EXPECT_EQ(keeper.GetScreen("Hall"), a);
    EXPECT_NE(a, b);
    EXPECT_EQ(StampOf("hall"), 1);
    EXPECT_EQ(StampOf("room1"), 1);  // asked for one request ago
    // An unlisted name gives no screen.
    EXPECT_FALSE(keeper.GetScreen("attic"));
}

TEST_F(ScreenKeeperTest, TheSixthScreenThrowsAwayTheOldestReleasedOne) {
    // Each screen is built and at once marked free to release.
    for (const char* name : {"tools", "hall", "room1", "room2", "room3"}) {
        keeper.FreeToReleaseScreen(keeper.GetScreen(name));
    }
    // room1's state is changed so that the end of the test can check that it outlives
    // ReleaseScreen.
    keeper.GetScreen("room1")->ProcessState("open");
    keeper.FreeToReleaseScreen(keeper.GetScreen("room1"));
    // Stamps now: tools 6, hall 5, room2 3, room3 2, room1 1; tools always stays.
    keeper.GetScreen("room4");
    EXPECT_EQ(Cached(), (std::vector<std::string>{"tools", "room1", "room2", "room3", "room4"}));

    keeper.GetScreen("room5");  // room4 is not released: room2 goes
    EXPECT_EQ(Cached(), (std::vector<std::string>{"tools", "room1", "room3", "room4", "room5"}));

    // With room1 released again and room2 gone, room3 is now the oldest released screen besides
    // tools.
    keeper.FreeToReleaseScreen(keeper.GetScreen("room1"));
    keeper.GetScreen("room2");  // rebuilt; room3 released and oldest goes
    EXPECT_FALSE(keeper.Cache().Contains("room3"));
    keeper.GetScreen("hall");
    keeper.GetScreen("room3");
    // Nothing is released now but tools: the cache grows rather than drop a screen in use.
    EXPECT_GE(keeper.Cache().Count(), 6u);
    // After ReleaseScreen, asking for room1 again gives it back in the state it had before.
    keeper.ReleaseScreen(keeper.GetScreen("room1"));
    EXPECT_EQ(keeper.GetScreen("room1")->CurrentState(), "open");  // remembered
}

TEST_F(ScreenKeeperTest, SubgamesAreBuiltAfreshAndNeverRemembered) {
    // The subgame is changed and saved, yet the next request builds a new one in its first state,
    // and the cache never holds it.
    const auto first = keeper.GetScreen("game");
    first->ProcessState("open");
    keeper.SaveScreen(first);
    const auto second = keeper.GetScreen("game");
    EXPECT_NE(first, second);
    EXPECT_EQ(second->CurrentState(), "default");
    EXPECT_FALSE(keeper.Cache().Contains("game"));
}

TEST_F(ScreenKeeperTest, TheSavedGameLeavesOutPassingScreens) {
    {
        // A keeper that was never initialised writes only the begin and end lines.
        ScreenKeeper empty;
        empty.SaveGame("userdata.txt");
    }
    EXPECT_EQ(player.Read("userdata.txt"), "begin\r\nend\r\n");

    // All four are changed, but only tools and hall appear in the saved file; cursors and
    // shooterarcade are left out.
    for (const char* name : {"tools", "cursors", "shooterarcade", "hall"}) {
        keeper.GetScreen(name)->ProcessState("open");
    }
    keeper.SaveGame("userdata.txt");
    const std::string saved = player.Read("userdata.txt");
    EXPECT_NE(saved.find("\r\ntools\r\nopen\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\nhall\r\nopen\r\n"), std::string::npos);
    EXPECT_EQ(saved.find("cursors"), std::string::npos);
    EXPECT_EQ(saved.find("shooter"), std::string::npos);

    // A fresh keeper loads the file; a clean load leaves no .bad copy behind.
    ScreenKeeper next;
    next.InitializeScreenKeeper("\\Info\\screens.txt", {}, nullptr);
    next.LoadGame("userdata.txt");
    EXPECT_EQ(next.GetScreen("hall")->CurrentState(), "open");
    EXPECT_EQ(next.GetScreen("cursors")->CurrentState(), "default");
    EXPECT_FALSE(std::filesystem::exists(player.path() / "userdata.txt.bad"));
}

TEST_F(ScreenKeeperTest, ABrokenSavedGameRestoresWhatIsWholeAndIsKeptAside) {
    // Holds one complete hall record followed by a room1 record that stops part-way; only the
    // complete one becomes a memento.
    const std::string broken =
        "begin\nbegin\nhall\nopen\n0\n0\nTrue\nend\nbegin\nroom1\nopen\n0\nzero";
    install.Write("userdata.txt", Lines(broken));
    UseLayer();
    keeper.LoadGame("userdata.txt");
    EXPECT_EQ(keeper.Mementos().Count(), 1u);
    EXPECT_EQ(keeper.GetScreen("hall")->CurrentState(), "open");
    EXPECT_EQ(keeper.GetScreen("room1")->CurrentState(), "default");
    // The unreadable file is copied whole into the player folder as userdata.txt.bad, and a
    // diagnostic reports it.
    EXPECT_EQ(player.Read("userdata.txt.bad"), Lines(broken));
    EXPECT_TRUE(DiagnosedAbout("is broken"));
}

}  // namespace
}  // namespace quibbo
