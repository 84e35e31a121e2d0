#include <gtest/gtest.h>

#include <array>

#include "object/global_objects.h"
#include "support/script_fixture.h"

namespace quibbo {
namespace {

// A room (a plain object: screens keep some messages from their inner
// object) at (10, 0) holding a doll, two tools (saw, drill) and a kid with a
// script of its own; a global doctor. Scripts report what they heard by
// sending it up, so the log at the top sees every script that ran.
class ObjectMessagesTest : public testing::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        const std::string defaultOpen =
            States({{"default", "nothing"}, {"open", "nothing"}, {"startover", "nothing"}});
        WriteObject("Doctor", {.type = "doctor", .name = "doctor", .states = defaultOpen});
        WriteText("Info/globalgameobjects.txt", "\\Info\\Doctor\\header.txt");
        LoadGlobalObjects(nullptr, {}, nullptr);

        WriteText("Info/heard.txt", "begin\nmtp heard_<objectname>_<curractionstate>\nend");
        const std::string heard = "heard\n\\Info\\heard.txt\n";
        WriteObject("Room/Doll", {.name = "doll", .states = defaultOpen});
        WriteObject("Room/Saw", {.type = "tool", .name = "saw", .states = defaultOpen});
        WriteObject("Room/Drill", {.type = "tool", .name = "drill", .states = defaultOpen});
        WriteText("Info/Room/Kid/loop.txt",
                  "begin\nmtp toobj_kid_runscript_loop\nmtp toobj_kid_runscript_loop\nend");
        WriteScriptedObject("Room/Kid", {.name = "kid", .states = States({{"default", "heard"}})},
                            heard + "\nloop\n<CurrentDirectory>\\loop.txt\n");
        WriteText("Info/Room/wave.txt", "begin\nmtp waved_<objectname>\nend");
        WriteText("Info/Room/bye.txt", "begin\nmtp release\nmtp after_<objectname>\nend");
        WriteScriptedObject("Room",
                            {.type = "button",
                             .name = "room",
                             .states = States({{"default", "heard"}, {"open", "nothing"}}),
                             .children = "<CurrentDirectory>\\Doll\\header.txt\n"
                                         "<CurrentDirectory>\\Saw\\header.txt\n"
                                         "<CurrentDirectory>\\Drill\\header.txt\n"
                                         "<CurrentDirectory>\\Kid\\header.txt",
                             .preferences = "xpos_10"},
                            heard +
                                "\nwave\n<CurrentDirectory>\\wave.txt\n\n"
                                "bye\n<CurrentDirectory>\\bye.txt\n");
        room = Create("Room");
        ASSERT_TRUE(room);
        room->SetParent(log);
        room->TurnOn();
    }

    GameObjectPtr Child(const char* name) { return room->Children().Get(name); }

    void Send(const GameObjectPtr& target, const std::string& message) {
        SendMessage(*target, message, nullptr);
    }

    // Which of doll, saw and drill are visible, as "1" and "0".
    std::string Visibility() {
        std::string flags;
        for (const char* name : {"doll", "saw", "drill"}) {
            flags += Child(name)->Visible() ? '1' : '0';
        }
        return flags;
    }

    GameObjectPtr room;
};

TEST_F(ObjectMessagesTest, VerbsActHereAndPassUpAsTheyShould) {
    const struct {
        const char* message;
        const char* before;  // doll, saw, drill visible
        const char* after;
        bool passedUp;
    } cases[] = {
        {"showobj_doll", "011", "111", false},
        {"SHOWOBJECT_Doll", "011", "111", false},  // the verb is found inside the token
        {"showobj_ghost", "011", "011", true},     // no such child: for someone higher up
        {"hideobj_doll", "111", "011", true},      // always passed up
        {"hideobj_ghost", "111", "111", true},
        {"hidetype_tool", "111", "100", true},
        {"showtype_TOOL", "100", "111", false},
        {"totype_ghost_showobj_doll", "011", "011", true},
        {"toobj_ghost_showobj_doll", "011", "011", false},  // goes nowhere
        {"toscreen_lab", "111", "111", true},
        {"cs_lab", "111", "111", true},
        {"specialeffect_flowerfireworks", "111", "111", false},
        {"runstatenow_open", "111", "111", true},  // "runstate" must be the whole verb
        {"frobnicate_doll", "111", "111", true},
        {"", "111", "111", true},
        {"useraction", "111", "111", false},  // no argument: ignored
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i) {
            Child(std::array{"doll", "saw", "drill"}[i])->SetVisible(c.before[i] == '1');
        }
        log->messages.clear();
        Send(room, c.message);
        EXPECT_EQ(Visibility(), c.after) << c.message;
        EXPECT_EQ(log->messages,
                  c.passedUp ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.message;
    }
    EXPECT_EQ(room->CurrentState(), "default");
    EXPECT_TRUE(DiagnosedAbout("the message \"useraction\" lacks an argument"));
}

TEST_F(ObjectMessagesTest, RoutingVerbsForwardTheRestToChildrenOrTheGlobalDoctor) {
    Send(room, "totype_tool_setcoords_5_-6");
    for (const char* tool : {"saw", "drill"}) {
        EXPECT_EQ(Child(tool)->xpos(), 5);
        EXPECT_EQ(Child(tool)->ypos(), -6);
    }
    Send(room, "toobj_saw_getcoords");
    EXPECT_EQ(g_nLastX, 5);
    EXPECT_EQ(g_nLastY, -6);
    EXPECT_EQ(g_nLastWidth, 800);  // no frames

    // No child named doctor: the global doctor takes it. Other names go nowhere.
    Send(room, "toobj_doctor_runstate_startover");
    EXPECT_EQ(FindGlobalObject("doctor")->CurrentState(), "startover");
    Send(room, "toobj_nurse_runstate_open");
    EXPECT_TRUE(log->messages.empty());
}

TEST_F(ObjectMessagesTest, ScriptsRunByNameAndOnUserActions) {
    Send(room, "runscriptnow_wave");  // contains "runscript"
    Send(room, "runscript_nothing");
    EXPECT_EQ(log->messages, std::vector<std::string>{"waved_room"});

    // The room hears the bare action; its child a positioned one, which misses.
    log->messages.clear();
    Send(room, "useraction_click");
    EXPECT_EQ(log->messages, (std::vector<std::string>{"heard_room_click", "heard_kid_clicknot"}));
}

TEST_F(ObjectMessagesTest, DisablingActionsSilencesAWholeSubtree) {
    Send(room, "disableactions");
    room->UpdateGameObject(-1, -1, "click");
    EXPECT_TRUE(log->messages.empty());

    Send(room, "enableactions");
    Send(Child("kid"), "disableactions");
    room->UpdateGameObject(-1, -1, "click");
    EXPECT_EQ(log->messages, std::vector<std::string>{"heard_room_click"});
}

TEST_F(ObjectMessagesTest, ChildrenComeAndGoAndStatesChange) {
    Send(room, "removeobj_doll");
    EXPECT_FALSE(room->Children().Contains("doll"));
    EXPECT_TRUE(log->messages.empty());
    Send(room, "removeobj_doll");  // no longer there: passed up
    EXPECT_EQ(log->messages, std::vector<std::string>{"removeobj_doll"});

    Send(room, "addglobalobj_doctor");
    Send(room, "addglobalobj_ghost");
    EXPECT_EQ(room->Children().Get("doctor"), FindGlobalObject("doctor"));
    EXPECT_TRUE(FindGlobalObject("doctor")->ObjectOn());  // the room is on

    Send(room, "changestate_open");
    EXPECT_EQ(room->CurrentState(), "open");
    Send(room, "processstate_default");
    EXPECT_EQ(room->CurrentState(), "default");
    Send(room, "runstate_open");
    EXPECT_EQ(room->CurrentState(), "open");
    EXPECT_EQ(Inner(room).ReturnStates(), std::vector<std::string>{"default"});
}

TEST_F(ObjectMessagesTest, SetcoordsTakesNumbersOnly) {
    Send(room, "setcoords_12.5_-3");
    EXPECT_EQ(room->xpos(), 12);  // halves go to the even neighbour
    EXPECT_EQ(room->ypos(), -3);
    Send(room, "setcoords_left_4");
    Send(room, "setcoords_7");
    EXPECT_EQ(room->xpos(), 12);
    EXPECT_EQ(room->ypos(), -3);
    EXPECT_TRUE(DiagnosedAbout("\"setcoords\" needs two numbers, not \"left\" and \"4\""));
    EXPECT_TRUE(DiagnosedAbout("the message \"setcoords_7\" lacks an argument"));
    EXPECT_TRUE(log->messages.empty());
}

TEST_F(ObjectMessagesTest, AMessageThatRunsItselfIsCutOffNotTheStack) {
    // The kid's script asks, twice, for itself again through the room.
    Send(Child("kid"), "runscript_loop");
    EXPECT_TRUE(DiagnosedAbout("messages nest deeper than"));
    const auto cutOff = diagnostics.size();

    // The next message is handled as usual.
    Send(room, "hideobj_doll");
    EXPECT_FALSE(Child("doll")->Visible());
    EXPECT_EQ(diagnostics.size(), cutOff);
}

TEST_F(ObjectMessagesTest, AScriptOutlivesTheReleaseOfItsObject) {
    log->onMessage = [&](const std::string& message) {
        if (message == "release") {
            room->TurnOff();
            room->Release(true);
            room.reset();
        }
    };
    const auto inner = Inner(room).shared_from_this();
    inner->RunScript("bye");
    EXPECT_EQ(log->messages, std::vector<std::string>{"release"});  // no parent left after it
}

}  // namespace
}  // namespace quibbo
