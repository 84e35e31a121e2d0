/*
 * Runs small scripts through ScriptState against one GameObject and checks which "mtp" lines reach
 * the parent and which diagnostics are raised. SetUp points the diagnostic sink at the fixture's
 * vector and makes `log` the object's parent, and TearDown clears the sink. Run splits the text
 * into lines, parses them under the name "test.txt", builds variables from an action word, empties
 * the parent's log and executes, so it returns only that run's messages while diagnostics pile up
 * across runs.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "base/diagnostics.h"
#include "object/game_object.h"
#include "script/script_state.h"
#include "support/script_fixture.h"

namespace quibbo {
namespace {

// Scripts run against a bare object whose parent keeps what "mtp" sends.
class ScriptExecutionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures `this`, so TearDown must clear it before the fixture and its vector
        // are destroyed.
        SetDiagnosticSink([this](const std::string& line) { diagnostics.push_back(line); });
        object->SetObjectName("arm");
        object->SetParent(log);
    }
    void TearDown() override { SetDiagnosticSink(nullptr); }

    std::vector<std::string> Run(const std::string& text, const std::string& action) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        // getline strips each '\n', and a final line without one is still read, so "a\nb" gives
        // two lines and "a\n" gives one.
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        ScriptState script;
        // "test.txt" is the name the diagnostics cite, as in "test.txt:2: ...".
        script.Parse(ScriptLinesFromText(lines, "test.txt"));
        VariableList variables = ActionVariables(action);
        // Cleared here rather than in SetUp because one test calls Run several times and compares
        // each run's messages.
        log->messages.clear();
        script.Execute(variables, *object);
        return log->messages;
    }

    std::shared_ptr<GameObject> object = std::make_shared<GameObject>();
    std::shared_ptr<testing::ParentLog> log = std::make_shared<testing::ParentLog>();
    std::vector<std::string> diagnostics;
};

TEST_F(ScriptExecutionTest, TheFirstBranchThatHoldsRuns) {
    const char* script =
        "begin\n"
        "mtp always\n"
        "if action = *mouseclick\n"
        "mtp click\n"
        "elseif action = *not\n"
        "mtp miss\n"
        "elseif action = hand*\n"
        "mtp hand\n"
        "else\n"
        "mtp other\n"
        "endif\n"
        "if action = nothing\n"
        "mtp nothing\n"
        "endif\n"
        "end";
    const struct {
        const char* action;
        std::vector<std::string> messages;
    } cases[] = {
        {"headhandmouseclick", {"always", "click"}},
        {"handmouseclick", {"always", "click"}},  // the first that holds, not every one
        {"handmouseclicknot", {"always", "miss"}},
        {"handmouseover", {"always", "hand"}},
        {"scalpelmouseover", {"always", "other"}},
        {"nothing", {"always", "other", "nothing"}},  // a "runscript" run
    };
    // Each case parses the script afresh; streaming the action labels a failing case.
    for (const auto& c : cases) {
        EXPECT_EQ(Run(script, c.action), c.messages) << c.action;
    }
    // A missing comparison variable or statement argument would show up here; every condition in
    // this script is well formed.
    EXPECT_TRUE(diagnostics.empty());
}

TEST_F(ScriptExecutionTest, FaultyConditionsAreFalseAndNamedOnce) {
    const char* script =
        "begin\n"
        "if colour = red\n"
        "mtp red\n"
        "else\n"
        "mtp unknown\n"
        "endif\n"
        "if action\n"
        "mtp short\n"
        "endif\n"
        "mtp\n"
        "mtp done\n"
        "end";
    EXPECT_EQ(Run(script, "red"), (std::vector<std::string>{"unknown", "done"}));
    EXPECT_EQ(Run(script, "red"), (std::vector<std::string>{"unknown", "done"}));
    // Three faults after two identical runs, so each fault is reported on the first run only.
    ASSERT_EQ(diagnostics.size(), 3u);  // the second run says nothing new
    EXPECT_NE(diagnostics[0].find("test.txt:2: the condition names no variable \"colour\""),
              std::string::npos)
        << diagnostics[0];
    // The condition text keeps the space after "if", which is why the quoted text begins "
    // action".
    EXPECT_NE(diagnostics[1].find("test.txt:7: the condition \" action\" needs"), std::string::npos)
        << diagnostics[1];
    EXPECT_NE(diagnostics[2].find("test.txt:10: the statement \"mtp\" has no argument"),
              std::string::npos)
        << diagnostics[2];
}

}  // namespace
}  // namespace quibbo
