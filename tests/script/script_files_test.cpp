/*
 * Checks how an object's scripts are gathered from its script-state file, its placeholders,
 * included "subscript" files and the global script registry, and how those scripts run. SetUp
 * writes the registry and its scripts and loads them before writing and creating the doll, whose
 * script list then holds the registry's own entry. The tests read the doll's ScriptStates list,
 * drive it with an action and with "runscript_" messages, and query the global registry directly.
 */
#include <gtest/gtest.h>

#include "object/global_scripts.h"
#include "support/script_fixture.h"

namespace quibbo {
namespace {

// Only the block's direct children are listed; a conditional's branches are not entered.
std::vector<std::string> Statements(const Command& block) {
    std::vector<std::string> statements;
    for (const Command& child : block.children) {
        statements.push_back(child.statement);
    }
    return statements;
}

// A doll with a script of its own (named and found through placeholders, with
// an included file), a global script, and a global script the registry lacks.
class ScriptFilesTest : public testing::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        // Each registry entry is a name line and a path line, with a blank line between entries;
        // "twice" gives its path from the install root instead of through a placeholder.
        WriteText("Info/globalscriptstates.txt",
                  "shared\n<GlobalDirectory>\\shared.txt\n\ntwice\n\\Info\\twice.txt\n");
        WriteText("Info/GlobalReferences/shared.txt",
                  "begin\nmtp shared_<objectname>\nSubScript <GlobalDirectory>\\common.txt\nend");
        WriteText("Info/GlobalReferences/common.txt", "mtp common\nmtp");
        WriteText("Info/twice.txt", "mtp twice");
        LoadGlobalScripts();

        WriteText("Info/Doll/doll.txt",
                  "begin\nmtp clicked_<objectname>\nsubscript <CurrentDirectory>\\more.txt\nend");
        WriteText("Info/Doll/more.txt", "mtp more\nsubscript \\Info\\nowhere.txt");
        // "<objectname>click" becomes the key "dollclick" with the file doll.txt;
        // "globalscript_missing" names no registry entry, is diagnosed and adds nothing, which
        // leaves two scripts.
        WriteScriptedObject(
            "Doll",
            {.name = "doll", .states = States({{"default", "dollclick"}, {"open", "shared"}})},
            "<objectname>click\n<CurrentDirectory>\\<objectname>.txt\n\n"
            "globalscript_shared\nanything\n\nglobalscript_missing\nanything");
        doll = Create("Doll");
        ASSERT_TRUE(doll);
        // Set after creation so the log holds only the messages sent by the tests.
        doll->SetParent(log);
    }

    GameObjectPtr doll;
};

TEST_F(ScriptFilesTest, ScriptsComeFromTheFileTheirPlaceholdersAndTheRegistry) {
    auto& scripts = Inner(doll).ScriptStates();
    ASSERT_EQ(scripts.Count(), 2u);
    EXPECT_EQ(scripts.KeyAt(0), "dollclick");
    EXPECT_EQ(scripts.KeyAt(1), "shared");
    // The upper-case name still finds the entry, and the equal pointers show the doll holds the
    // registry's script itself.
    EXPECT_EQ(scripts.At(1), FindGlobalScriptState("SHARED"));  // shared, not a copy
    EXPECT_TRUE(DiagnosedAbout("there is no global script \"missing\""));

    // One level of inclusion: a "subscript" line in an included file stays a line.
    EXPECT_EQ(Statements(scripts.At(0)->Root()),
              (std::vector<std::string>{"mtp clicked_<objectname>", "mtp more",
                                        "subscript \\Info\\nowhere.txt"}));
}

TEST_F(ScriptFilesTest, TheCurrentStatesScriptRunsOnActionsAndNamedScriptsOnRunscript) {
    // The doll is in its "default" state, whose script is "dollclick", so this action runs
    // doll.txt with more.txt spliced in.
    doll->UpdateGameObject(-1, -1, "handmouseclick");
    EXPECT_EQ(log->messages, (std::vector<std::string>{"clicked_doll", "more"}));

    log->messages.clear();
    // After the switch to "open", "runscript_shared" runs the script keyed "shared", and
    // "runscript_nothing" sends nothing, since no script has that key.
    doll->ProcessState("open");
    SendMessage(*doll, "runscript_shared", nullptr);
    SendMessage(*doll, "runscript_nothing", nullptr);
    EXPECT_EQ(log->messages, (std::vector<std::string>{"shared_doll", "common"}));
    // The statement without its argument is named where it was written.
    EXPECT_TRUE(DiagnosedAbout("common.txt:2: the statement \"mtp\" has no argument"));
}

TEST_F(ScriptFilesTest, GlobalScriptsAreReadOnceWithTheirIncludedLines) {
    // Two entries, "shared" and "twice"; "missing" was never in the registry file.
    ASSERT_EQ(g_cGlobalScriptStates.Count(), 2u);
    EXPECT_EQ(Statements(FindGlobalScriptState("shared")->Root()),
              (std::vector<std::string>{"mtp shared_<objectname>", "mtp common", "mtp"}));
    // twice.txt has no "begin", so its root is its single statement.
    EXPECT_EQ(FindGlobalScriptState("twice")->Root().statement, "mtp twice");
    EXPECT_EQ(FindGlobalScriptState("thrice"), nullptr);
}

}  // namespace
}  // namespace quibbo
