/*
 * Pins the shape of the tree that ScriptState::Parse builds, including the quirks that scripts
 * rely on. Dump renders a Command recursively as kind(statement)[children], and the fixture's
 * Parse splits text into lines, parses them under the name "test.txt" and dumps the root.
 * Diagnostics are captured so that each test can check what the parser reported.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "base/diagnostics.h"
#include "script/script_state.h"

namespace quibbo {
namespace {

// The tree as text: kind(statement)[children...].
std::string Dump(const Command& command) {
    // The statement is printed only when non-empty, so a bare else branch dumps as "boolelse1" and
    // a lone root as "begin".
    std::string text(CommandKindName(command.kind));
    if (!command.statement.empty()) {
        text += "(" + command.statement + ")";
    }
    if (!command.children.empty()) {
        text += "[";
        for (std::size_t i = 0; i < command.children.size(); ++i) {
            // Siblings are joined by single spaces, with none before the first, e.g.
            // "begin[action(mtp a) action(mtp b)]".
            text += (i ? " " : "") + Dump(command.children[i]);
        }
        text += "]";
    }
    return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class ScriptParserTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDiagnosticSink([this](const std::string& line) { diagnostics.push_back(line); });
    }
    void TearDown() override { SetDiagnosticSink(nullptr); }

    // A fresh ScriptState for each call, so no tree carries over between cases.
    std::string Parse(const std::string& text) {
        ScriptState script;
        script.Parse(ScriptLinesFromText(SplitLines(text), "test.txt"));
        return Dump(script.Root());
    }

    std::vector<std::string> diagnostics;
};

TEST_F(ScriptParserTest, BuildsTreesWithTheQuirksContentReliesOn) {
    // In the "elsewhere" case the embedded "else" is cut from the line, leaving "if action =
    // where" as the text of an unconditional branch; in the "sendmessage" case the first line is
    // kept, "mtp depend" closes the block, and the lines after it fall outside the root.
    const struct {
        const char* what;
        const char* script;
        const char* tree;
    } cases[] = {
        {"a block holding one conditional of two branches",
         "begin\nif action = *head\nmtp a\nelseif action = *arm\nmtp b\nendif\nend",
         "begin[if[boolif1( action = *head)[action(mtp a)] "
         "boolelseif1( action = *arm)[action(mtp b)]]]"},
        {"an else branch, keywords in any case but \"if\"",
         "BEGIN\nif action = a\nmtp a\nELSE\nmtp b\nENDIF\nEnd",
         "begin[if[boolif1( action = a)[action(mtp a)] boolelse1[action(mtp b)]]]"},
        {"\"If\" with a capital is an action; its \"endif\" closes the block",
         "begin\nIf action = a\nmtp a\nendif\nend", "begin[action(If action = a) action(mtp a)]"},
        {"\"begin\" then \"end\" is no empty block: the \"end\" is an action",
         "begin\nbegin\nend\nmtp a\nend\nmtp b\nend",
         "begin[begin[action(end) action(mtp a)] action(mtp b)]"},
        {"an \"if\" whose condition holds \"else\" starts an unconditional branch",
         "begin\nif action = elsewhere\nmtp a\nendif\nend",
         "begin[if[boolelse1(if action = where)[action(mtp a)]]]"},
        {"any line holding \"end\" closes a block, but the first is not looked at",
         "begin\nmtp sendmessage\nmtp depend\nmtp later\nend", "begin[action(mtp sendmessage)]"},
        {"a branch line holding \"end\" closes the conditional",
         "begin\nif action = a\nmtp a\nelseif action = legend\nmtp b\nendif\nmtp c\nend",
         "begin[if[boolif1( action = a)[action(mtp a)]] action(mtp b)]"},
        {"conditionals nest inside branches",
         "begin\nif action = a\nif action = b\nmtp b\nendif\nmtp a\nendif\nend",
         "begin[if[boolif1( action = a)[if[boolif1( action = b)[action(mtp b)]] "
         "action(mtp a)]]]"},
        {"a script is its first node", "mtp a\nmtp b", "action(mtp a)"},
        {"no lines make an empty block", "", "begin"},
    };
    // Each case's description is streamed so a failing tree names its quirk.
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.script), c.tree) << c.what;
    }
    // None of these shapes counts as an error: a stray "endif" or an early "end" closes silently.
    EXPECT_TRUE(diagnostics.empty());
}

TEST_F(ScriptParserTest, AScriptEndingInsideABlockKeepsWhatWasBuilt) {
    EXPECT_EQ(Parse("begin\nmtp a\nif action = a\nmtp b"),
              "begin[action(mtp a) if[boolif1( action = a)[action(mtp b)]]]");
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_NE(diagnostics[0].find("test.txt:3: the script ends inside the branch"),
              std::string::npos)
        << diagnostics[0];

    // A block with nothing after its "begin".
    diagnostics.clear();
    // The lone "begin" still yields an empty block, with one diagnostic about the missing end.
    EXPECT_EQ(Parse("begin"), "begin");
    EXPECT_EQ(diagnostics.size(), 1u);
}

TEST_F(ScriptParserTest, DeepNestingStopsTheParseNotTheProgram) {
    std::string text;
    // 100000 nested blocks: the parser stops at its depth limit and reports once instead of
    // recursing until the stack overflows.
    for (int i = 0; i < 100000; ++i) {
        text += "begin\n";
    }
    const std::string tree = Parse(text);
    // rfind with position 0 succeeds only at the start, so this checks that the dump begins with
    // "begin".
    EXPECT_EQ(tree.rfind("begin", 0), 0u);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_NE(diagnostics[0].find("nest deeper"), std::string::npos);
}

}  // namespace
}  // namespace quibbo
