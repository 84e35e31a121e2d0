/*
 * Drives the whole game through its logic layer in this process. Each test starts a game on the
 * mini fixture data and sends it text messages or mouse clicks, advances the fake clock or draws
 * frames. It then checks the current screen, the doctor's state, the tools, cursor and help flags,
 * the audio events or the files written. Messages the layer emits reach the fixture through
 * LogicLayerObserver and collect in messages. g_LogicLayer exists only between SetUp and TearDown.
 */
#include "flow/game_logic_layer.h"

#include <gtest/gtest.h>

#include "base/global_variables.h"
#include "object/global_objects.h"
#include "object/sound_state.h"
#include "platform/headless_frame_display.h"
#include "program/game_program.h"
#include "support/file_layer_fixture.h"

namespace quibbo {
namespace {

// The fixture title of the end-to-end tests, played in this process.
class GameLogicLayerTest : public ::testing::Test, public LogicLayerObserver {
protected:
    void SetUp() override {
        // Installed first so that Files().AppPath() on the next line has a layer to ask; fixtures
        // are read from the source tree, and the temp folder takes what the game writes.
        InstallFileLayer(std::make_unique<FileLayer>(
            std::filesystem::path(QUIBBO_SOURCE_DIR) / "tests/fixtures/mini", data.path()));
        g_strAppPath = Files().AppPath();
        // Set before PlayGame so messages from the very first screen are captured.
        program.SetLogicLayerObserver(this);
        program.OpenStartUpWindow();
        program.PlayGame(display);
        // Stops the test here if the game did not start, since every helper dereferences
        // g_LogicLayer.
        ASSERT_TRUE(g_LogicLayer);
    }
    void TearDown() override {
        // The game is shut down while the file layer is still installed, so the files it writes on
        // shutdown land in the temp folder.
        program.ShutDownGame();
        InstallFileLayer(nullptr);
        g_strAppPath.clear();
    }

    void OnMessage(const std::string& message) override { messages.push_back(message); }

    void Send(const std::string& message) { SendMessage(*g_LogicLayer, message, nullptr); }
    std::string Screen() const { return g_LogicLayer->CurrentScreen()->ObjectName(); }
    std::string DoctorState() const { return FindGlobalObject("doctor")->CurrentState(); }

    // Declared first, so it is built before and destroyed after every other member, the program
    // included.
    ScopedHeadlessPlatform platform;
    testing::TempFolder data;
    HeadlessFrameDisplay display;
    GameProgram program;
    std::vector<std::string> messages;
};

TEST_F(GameLogicLayerTest, UnknownScreensAndMissingPreviousScreensChangeNothing) {
    // Neither a missing previous screen nor an unknown screen name moves the game off the intro
    // screen.
    Send("screenprevious");
    EXPECT_EQ(Screen(), "introscreen");
    Send("cs_nowhere");
    EXPECT_EQ(Screen(), "introscreen");
    EXPECT_FALSE(g_LogicLayer->PreviousScreen());
    Send("CS_Floor1Hall1");  // any case
    EXPECT_EQ(Screen(), "floor1hall1");
    EXPECT_EQ(g_LogicLayer->ToolsState(), "on");
    EXPECT_EQ(DoctorState(), "helpmedicalbook");
    // Leaving the hall for the elevator turns the tools off and puts the hand cursor back.
    Send("cs_elevator");
    EXPECT_EQ(g_LogicLayer->ToolsState(), "off");
    EXPECT_EQ(g_LogicLayer->CurrentCursor(), "hand");
}

TEST_F(GameLogicLayerTest, ToolAnswersAndTheirHelp) {
    Send("cs_floor1hall1");
    platform.clock().Advance(2000);  // the hall's help notice is over
    Send("tool_yes_medicalbook");
    EXPECT_EQ(DoctorState(), "default");  // the medical book brings no tool help
    EXPECT_FALSE(g_LogicLayer->HelpFlag(5));
    Send("tool_yes_scalpel_extra");  // four words: nothing
    EXPECT_FALSE(g_LogicLayer->HelpFlag(5));
    Send("tool_yes_scalpel");
    EXPECT_TRUE(g_LogicLayer->HelpFlag(5));
}

TEST_F(GameLogicLayerTest, TheFloorDoneNoticeGoesToTheNextScreenOnce) {
    Send("cs_floor1hall1");
    platform.clock().Advance(2000);
    Send("playfloordone");
    // Checks that the notice requested in the hall is shown on the following screen.
    Send("cs_floor1room1");  // the room has no doctor of its own: the global one is told
    EXPECT_EQ(DoctorState(), "floordone");
    // Once shown, the notice is not repeated on the next screen, so the doctor is back to default.
    platform.clock().Advance(2000);
    Send("cs_floor1hall1");
    EXPECT_EQ(DoctorState(), "default");
}

TEST_F(GameLogicLayerTest, ACursorChangedOutsideAClickKeepsTheNextClickFromTheScreen) {
    Send("cs_floor1hall1");
    Send("cursor_hand");
    // Cleared so that only what the clicks produce is checked.
    messages.clear();
    g_LogicLayer->MapMouseClick(150, 130);  // the room door: swallowed
    EXPECT_TRUE(messages.empty());
    // The second click at the same point reaches the screen, which emits its change-screen message
    // through the observer.
    g_LogicLayer->MapMouseClick(150, 130);
    EXPECT_EQ(messages, std::vector<std::string>{"cs_floor1room1"});
    EXPECT_EQ(Screen(), "floor1room1");
}

TEST_F(GameLogicLayerTest, AfterResetTheSavedGameIsNotWrittenButTheHelpFlagsAre) {
    Send("cs_floor1hall1");
    Send("resetgame");
    // Shutdown is what writes the files, so the check comes after it.
    program.ShutDownGame();
    EXPECT_FALSE(std::filesystem::exists(data.path() / "userdata.txt"));
    // Five help flags, one per CRLF-terminated line, with only the first set.
    EXPECT_EQ(data.Read("HelpSys.txt"), "True\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n");
}

TEST_F(GameLogicLayerTest, TheMusicStartsAgainAfter3500Frames) {
    const auto music = g_LogicLayer->Music();
    ASSERT_TRUE(music);
    Send("stopmusic");
    // 3499 draws with no listener attached, so nothing before the last frame is recorded.
    for (int frame = 0; frame < 3499; ++frame) {
        g_LogicLayer->draw();
    }
    std::vector<std::string> events;
    // The listener is attached only around the 3500th draw, so only that frame's audio events are
    // recorded.
    platform.audio().SetListener([&](const AudioEvent& e) {
        events.push_back(e.kind == AudioEvent::Kind::Play ? "play" : "stop");
    });
    g_LogicLayer->draw();
    platform.audio().SetListener(nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"play"});
}

}  // namespace
}  // namespace quibbo
