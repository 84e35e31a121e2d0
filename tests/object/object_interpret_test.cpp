/*
 * Checks how a game object interprets a single script statement. In an mtp message, placeholders
 * are expanded and the result is sent up to the log. CHANGE and runstate switch states, runsound
 * plays a named sound state, and a showtype statement acts on the object's own children. SetUp
 * writes a tray that holds a hidden scalpel, then creates a standalone scalpel whose parent is the
 * log, so the log receives whatever is passed up. Each case sets the state and the last action,
 * clears the log, interprets the statement, and then compares what reached the log.
 */
#include <gtest/gtest.h>

#include "platform/audio_file_writer.h"
#include "support/script_fixture.h"

namespace quibbo {
namespace {

// A tool named scalpeltool, alone at the top of the tree (its parent the log)
// and as the child of a tray.
class ObjectInterpretTest : public testing::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        // All four states are used by the cases: better2 and better3 give <incrementstate> a next
        // numbered state, and hover-highlight gives a root state that the expected output cuts at
        // the hyphen (hover).
        WriteObject("Tray/Scalpel", {.type = "tool",
                                     .name = "scalpeltool",
                                     .states = States({{"default", "nothing"},
                                                       {"better2", "nothing"},
                                                       {"better3", "nothing"},
                                                       {"hover-highlight", "nothing"}})});
        // The children line loads the scalpel with visible_off, which the showtype test needs so
        // that it can watch the child become visible.
        WriteObject("Tray", {.type = "button",
                             .name = "tray",
                             .states = States({{"default", "nothing"}}),
                             .children = "<CurrentDirectory>\\Scalpel\\header.txt visible_off"});
        // Created on its own rather than through the tray, so its only parent is the log and
        // <parentobjectname> has no object to name.
        scalpel = Create("Tray/Scalpel");
        scalpel->SetParent(log);
    }

    // Both flags start false and are discarded, so tests judge a statement only by the log, the
    // current state and the diagnostics.
    void Interpret(const GameObjectPtr& object, const std::string& statement) {
        bool verifyMode = false;
        bool isValid = false;
        object->Interpret(statement, verifyMode, isValid);
    }

    GameObjectPtr scalpel;
};

TEST_F(ObjectInterpretTest, PlaceholdersExpandInTheirOrderAtTheirFirstOccurrence) {
    // Rows with the same placeholder twice show that only its first occurrence is replaced, e.g.
    // "say_<objectname>_<objectname>" becomes "say_scalpeltool_<objectname>".
    const struct {
        const char* state;
        const char* action;  // the last action the object's script was given
        const char* message;
        const char* sent;
    } cases[] = {
        {"default", "click", "say_<ObjectName>", "say_scalpeltool"},
        {"default", "click", "say_<rootobjectname>", "say_scalpel"},
        // Only the first found of the three names, in the order root, name, parent.
        {"default", "click", "say_<objectname><rootobjectname>", "say_<objectname>scalpel"},
        {"default", "click", "say_<objectname>_<objectname>", "say_scalpeltool_<objectname>"},
        // At the top of the tree the parent is no object: left as it is.
        {"default", "click", "say_<parentobjectname>", "say_<parentobjectname>"},
        {"default", "click", "say_<curractionstate>_<objecttype>_<currentregion>",
         "say_click_tool_"},
        {"hover-highlight", "click", "say_<currentstate>", "say_hover-highlight"},
        {"hover-highlight", "click", "say_<currentrootstate>", "say_hover"},
        {"hover-highlight", "click", "say_<currentstate><currentrootstate>",
         "say_hover-highlight<currentrootstate>"},
        {"default", "click", "say_<incrementstate>", "say_better1"},
        {"better2", "click", "say_<incrementstate>", "say_better3"},
        // An inserted value is looked at only by the later steps.
        {"default", "<objecttype>", "say_<curractionstate>", "say_tool"},
        {"default", "<objectname>", "say_<curractionstate>", "say_<objectname>"},
    };
    for (const auto& c : cases) {
        // The state and the action are set before the log is cleared, so anything these two calls
        // send up does not count against the case.
        scalpel->ProcessState(c.state);
        scalpel->UpdateGameObject(-1, -1, c.action);
        log->messages.clear();
        // The words after the message token are dropped; only the expanded token is sent.
        Interpret(scalpel, std::string("mtp ") + c.message + " ignored words");
        EXPECT_EQ(log->messages, std::vector<std::string>{c.sent}) << c.message;
    }
}

// The child scalpeltool is built through the tray, so the tray is its parent: the placeholder
// becomes tray, and the tray passes the message on to the log.
TEST_F(ObjectInterpretTest, ThePlaceholderForTheParentNamesAParentObject) {
    const auto tray = Create("Tray");
    tray->SetParent(log);
    Interpret(tray->Children().Get("scalpeltool"), "mtp say_<parentobjectname>");
    EXPECT_EQ(log->messages, std::vector<std::string>{"say_tray"});  // passed up by the tray
}

TEST_F(ObjectInterpretTest, StatementsChangeStatesAndSendMessages) {
    scalpel->ProcessState("better2");
    // The placeholder is expanded before CHANGE runs, so from better2 the statement becomes CHANGE
    // better3.
    Interpret(scalpel, "CHANGE <incrementstate>");
    EXPECT_EQ(scalpel->CurrentState(), "better3");
    SendMessage(*scalpel, "incrementstate", nullptr);  // no "better4": stays
    EXPECT_EQ(scalpel->CurrentState(), "better3");

    scalpel->ProcessState("default");
    // The log is still empty after rundoctorstate; the runstate that follows produces the single
    // toobj_doctor message, which carries the old state (default) and the object name, before the
    // switch to better2.
    SendMessage(*scalpel, "rundoctorstate", nullptr);
    Interpret(scalpel, "runstate better2");
    EXPECT_EQ(log->messages, std::vector<std::string>{"toobj_doctor_runstate_defaultscalpeltool"});
    EXPECT_EQ(scalpel->CurrentState(), "better2");
    // runstate keeps the state it left as the state to return to.
    EXPECT_EQ(Inner(scalpel).ReturnStates(), std::vector<std::string>{"default"});

    // Unknown commands, and ones without their argument, do nothing.
    log->messages.clear();
    // An unknown command, a command without its argument, and an empty statement each leave both
    // the log and the state untouched; only the bare change is diagnosed.
    Interpret(scalpel, "jump high");
    Interpret(scalpel, "change");
    Interpret(scalpel, "");
    EXPECT_TRUE(log->messages.empty());
    EXPECT_EQ(scalpel->CurrentState(), "better2");
    EXPECT_TRUE(DiagnosedAbout("object scalpeltool: the statement \"change\" has no argument"));
}

TEST_F(ObjectInterpretTest, RunsoundPlaysTheNamedSoundState) {
    std::string error;
    // The file on disk is creak.wma while sounds.txt names creak.wav; the check on played[0] shows
    // that the .wma is the file that gets played.
    ASSERT_TRUE(WriteAudioFile((install.path() / "Info/Tray/Scalpel/creak.wma").string(),
                               MakeTone(0.1, 440.0), AudioFileKind::WmaV2, error))
        << error;
    NameInDataFile("Tray/Scalpel", 3, "sounds.txt",
                   "creak\n<CurrentDirectory>\\creak.wav\nnoloop\n");
    std::vector<std::string> played;
    platform.audio().SetListener([&](const AudioEvent& event) {
        if (event.kind == AudioEvent::Kind::Play) {
            played.push_back(event.path);
        }
    });
    // Created only after the sound files exist, so that loading picks up the creak state.
    const auto withSound = Create("Tray/Scalpel");
    // A sound name the object does not have plays nothing.
    Interpret(withSound, "runsound missing");
    EXPECT_TRUE(played.empty());
    Interpret(withSound, "runsound creak");
    // The listener is removed before the assertions, so it cannot outlive the captured vector.
    platform.audio().SetListener(nullptr);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_NE(played[0].find("creak.wma"), std::string::npos) << played[0];
}

// The tray handles showtype_tool itself and makes its hidden tool child visible; nothing is passed
// up to the log.
TEST_F(ObjectInterpretTest, AShowtypeStatementIsAMessageToTheObjectItself) {
    const auto tray = Create("Tray");
    tray->SetParent(log);
    ASSERT_FALSE(tray->Children().Get("scalpeltool")->Visible());
    Interpret(tray, "showtype_tool");
    EXPECT_TRUE(tray->Children().Get("scalpeltool")->Visible());
    EXPECT_TRUE(log->messages.empty());
}

}  // namespace
}  // namespace quibbo
