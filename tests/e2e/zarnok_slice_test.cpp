// The demo title played as a child would: the first slice from the front door
// to a cured patient, and the next run finding him cured.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/replay_fixture.h"

namespace quibbo {
namespace {

class ZarnokSliceTest : public testing::ReplayFixture {
protected:
    // Each "DUMP" in the script is replaced with this test's dump path before the zarnok title is
    // played.
    testing::Played Play(std::string script) {
        for (std::size_t at; (at = script.find("DUMP")) != std::string::npos;) {
            script.replace(at, 4, DumpPath());
        }
        return ReplayFixture::Play("titles/zarnok", script);
    }

    // Reads a replay script by name from tests/e2e/scripts under the source folder.
    static std::string Script(const char* name) {
        std::stringstream text;
        text << std::ifstream(std::string(QUIBBO_SOURCE_DIR) + "/tests/e2e/scripts/" + name).rdbuf();
        return text.str();
    }
};

TEST_F(ZarnokSliceTest, ACuredPatientStaysCuredInTheNextGame) {
    // The cure script plays from the front door through the tools, the medicine cursor and the
    // cured room to the exit.
    const testing::Played cure = Play(Script("cure_rex.replay"));
    ASSERT_EQ(cure.status, 0) << cure.errors;
    for (const char* event :
         {"screen floor1hall1", "screen floor1emptyroom", "msg tool_yes_stethoscope",
          "msg toscreen_tools_addglobalobj_icepacktool", "cursor medicine",
          "screen floor1door1room", "msg playfloordone", "msg exitondemand", "msg exitgame"}) {
        EXPECT_TRUE(cure.Has(event)) << event;
    }
    EXPECT_EQ(cure.Last(), "exit");
    // In the dump rex ends at better3. GameRunning.txt is Off after the ordinary exit, and the
    // save holds rex as better3.
    EXPECT_NE(Dump().find("  rex patient better3"), std::string::npos) << Dump();
    EXPECT_EQ(data.Read("GameRunning.txt"), "Off\r\n");
    EXPECT_NE(data.Read("userdata.txt").find("\r\nrex\r\nbetter3\r\n"), std::string::npos);

    // The next run clicks into the same place and dumps again. The saved game must bring rex back
    // as better3.
    const testing::Played again =
        Play("start game\nwait 3000\nclick 400 440\nwait 3000\nclick 265 300\nwait 3000\n"
             "dump DUMP\nclose\n");
    ASSERT_EQ(again.status, 0) << again.errors;
    EXPECT_NE(Dump().find("  rex patient better3"), std::string::npos) << Dump();
    // The help notices were given in the first game and are not given again.
    EXPECT_EQ(data.Read("HelpSys.txt").substr(0, 12), "True\r\nTrue\r\n");
}

TEST_F(ZarnokSliceTest, APipeFromThePieceMenuLightsPipsLampAndAtEasyItIsThereAlready) {
    // The lines that mark the lab as solved: pip at better1, the puzzle hidden and the invention
    // shown. Both runs check them.
    const char* const cured[] = {"  pip patient better1 ", "  Puzzle1 puzzle default 0 0 False",
                                 "  invention1 Invention default 231 130 True"};
    const testing::Played lab = Play(Script("light_lab.replay"));
    ASSERT_EQ(lab.status, 0) << lab.errors;
    EXPECT_TRUE(lab.Has("cursor lpipe"));
    EXPECT_TRUE(lab.Has("sound play Info/GlobalReferences/Doctor/Voice/better1pip.wma"));
    for (const char* line : cured) {
        EXPECT_NE(Dump().find(line), std::string::npos) << line << Dump();
    }
    // The placed pipe stands one level under the puzzle.
    EXPECT_NE(Dump().find("    puzzlepiece6 lpipe lpipe 363 378 True"), std::string::npos);

    // The second run has Easy difficulty and an empty save, so it is a new game. The same cured
    // lines must appear with no pipe placed.
    data.Write("DifficultyLevel.txt", "Easy\r\n");
    data.Write("userdata.txt", "");  // a new game
    const testing::Played easy = Play(
        "start game\nwait 3000\nclick 400 440\nwait 3000\nclick 690 95\nwait 3000\n"
        "click 757 145\nwait 6000\ndump DUMP\nclose\n");
    ASSERT_EQ(easy.status, 0) << easy.errors;
    for (const char* line : cured) {
        EXPECT_NE(Dump().find(line), std::string::npos) << line << Dump();
    }
}

}  // namespace
}  // namespace quibbo
