/*
 * Tests how a game object changes state: unknown or differently cased state names, the return
 * state kept while run states play, the doctor and patient cases that depend on type and
 * difficulty, turning off during a run state, and NextBetterState's numbering. Each object comes
 * from MakeObject, which writes its content through the fixture, creates it and parents it to a
 * MessageLog so the messages it sends can be checked. The run-state methods are reached through
 * GameObjectWrapper::inner(), and the tests read ReturnStates() to see which state an EndRunState
 * would go back to.
 */
#include <gtest/gtest.h>

#include "object/game_object.h"
#include "object/next_better_state.h"
#include "support/message_log.h"
#include "support/object_fixture.h"
#include "types/game_object_wrapper.h"

namespace quibbo {
namespace {

using testing::MessageLog;

class ObjectStatesTest : public testing::ObjectFixture {
protected:
    // States default, open, pain-owww and wave; every animation a single frame.
    GameObjectPtr MakeObject(const std::string& type, const std::string& name) {
        // Each pass adds a record of the state name, "nothing", the animation "<state>anim" and
        // "nothing", ending in a blank line; every record after the first also starts with a
        // newline.
        std::string states;
        for (const char* state : {"default", "open", "pain-owww", "wave"}) {
            states += std::string(states.empty() ? "" : "\n") + state +
                      "\nnothing\n" + state + "anim\nnothing\n\n";
        }
        // A picture path and a frames file under <CurrentDirectory> come first, then one record
        // per state's animation, all with the same fields and the single frame f1.
        std::string animation = "\\Info\\Obj\\pic.bmp\n<CurrentDirectory>\\frames.txt";
        for (const char* state : {"default", "open", "pain-owww", "wave"}) {
            animation += std::string("\n") + state + "anim\n100\nnonloop\nnothing\nf1\nstatedone";
        }
        // The frames text holds only f1, the one frame every animation names.
        WriteObject("Obj", {.type = type, .name = name, .states = states, .animation = animation,
                            .frames = "f1\nnothing\n-1\n-1\n0\n0\n10\n10\n"});
        auto object = Create("Obj");
        // With the log as parent, messages the object sends end up in log->messages, which the
        // patient test compares.
        object->SetParent(log);
        return object;
    }

    // Shared so that every object MakeObject creates can take it as a parent.
    std::shared_ptr<MessageLog> log = std::make_shared<MessageLog>();
};

TEST_F(ObjectStatesTest, UnknownStatesChangeNothing) {
    const auto object = MakeObject("button", "box");
    EXPECT_EQ(object->CurrentState(), "default");
    // "missing" is not among the four states, so the answer is "nothing" and the state stays
    // default.
    EXPECT_EQ(object->ProcessState("missing"), "nothing");
    EXPECT_EQ(object->CurrentState(), "default");
    // Names match without regard to case: "OPEN" moves the object to open, though the call still
    // returns "nothing".
    EXPECT_EQ(object->ProcessState("OPEN"), "nothing");
    EXPECT_EQ(object->CurrentState(), "open");
}

TEST_F(ObjectStatesTest, RunStatesReturnToTheStateBeforeTheFirst) {
    const auto object = MakeObject("button", "box");
    auto& inner = dynamic_cast<GameObjectWrapper&>(*object).inner();
    object->ProcessState("open");
    // Starting a run state the object is already in leaves ReturnStates empty.
    inner.StartRunState("open");  // already there: nothing
    EXPECT_TRUE(inner.ReturnStates().empty());
    // The first real run state keeps "open" as its return state; the second, started while the
    // first runs, adds nothing, so one entry remains.
    inner.StartRunState("wave");
    inner.StartRunState("pain-owww");
    EXPECT_EQ(inner.ReturnStates(), std::vector<std::string>{"open"});
    // Ending the run goes back to the kept state, however many run states were started on top, and
    // empties the list.
    inner.EndRunState();
    EXPECT_EQ(object->CurrentState(), "open");
    EXPECT_TRUE(inner.ReturnStates().empty());
}

TEST_F(ObjectStatesTest, TheDoctorRestartsTheRunStateHeIsIn) {
    const auto doctor = MakeObject("doctor", "Doctor");
    auto& inner = dynamic_cast<GameObjectWrapper&>(*doctor).inner();
    // Unlike the button above, the doctor keeps his current state as a return state even when the
    // run state is the one he is in.
    inner.StartRunState("default");
    EXPECT_EQ(inner.ReturnStates(), std::vector<std::string>{"default"});
}

TEST_F(ObjectStatesTest, APatientInPainStartsOverOrTriesAgainByDifficulty) {
    // Hard and Normal both start over, sending two messages and ending in default; Easy only tries
    // again and stays in open.
    const struct {
        const char* difficulty;
        const char* endState;
        std::vector<std::string> messages;
    } cases[] = {
        {"Hard", "default",
         {"toobj_doctor_runstate_startover", "totype_invention_changestate_default"}},
        {"Normal", "default",
         {"toobj_doctor_runstate_startover", "totype_invention_changestate_default"}},
        {"Easy", "open", {"toobj_doctor_runstate_tryagain"}},
    };
    for (const auto& c : cases) {
        // The difficulty is a global read by the patient, so it is set before each patient is
        // made.
        g_strDifficulty = c.difficulty;
        // Cleared so each case compares only the messages its own patient sent.
        log->messages.clear();
        const auto patient = MakeObject("patient", "stego");
        auto& inner = dynamic_cast<GameObjectWrapper&>(*patient).inner();
        patient->ProcessState("open");
        inner.StartRunState("pain-owww");
        inner.EndRunState();
        EXPECT_EQ(patient->CurrentState(), c.endState) << c.difficulty;
        EXPECT_EQ(log->messages, c.messages) << c.difficulty;
    }
}

TEST_F(ObjectStatesTest, TurningOffFinishesAnUnfinishedRunState) {
    const auto object = MakeObject("button", "box");
    auto& inner = dynamic_cast<GameObjectWrapper&>(*object).inner();
    inner.StartRunState("wave");
    // TurnOff ends the pending run state, going back to default, where wave started, and clearing
    // the return state.
    object->TurnOff();
    EXPECT_EQ(object->CurrentState(), "default");
    EXPECT_TRUE(inner.ReturnStates().empty());
}

// "default" in any case gives better1, and betterN gives better(N+1) in lower case, so Better41
// gives better42; "better" with no number, "better2x" and any other name come back unchanged.
TEST(NextBetterState, CountsUpFromDefault) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"default", "better1"}, {"Default", "better1"}, {"better1", "better2"},
                 {"better9", "better10"}, {"Better41", "better42"}, {"better", "better"},
                 {"better2x", "better2x"}, {"healed", "healed"}};
    for (const auto& c : cases) {
        EXPECT_EQ(NextBetterState(c.in), c.out) << c.in;
    }
}

}  // namespace
}  // namespace quibbo
