#pragma once
// One node of a parsed script: a block, a conditional, one of its branches, or
// an action statement. A script's tree is built once and then only read, so a
// global script's tree can serve every object that names it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/keyed_list.h"
#include "base/variable.h"
#include "script/script_lines.h"
#include "script/script_pattern.h"

namespace quibbo {

class ScriptTarget;
struct ScriptParse;

enum class CommandKind { Begin, If, BoolIf1, BoolElseIf1, BoolElse1, Action };

// "begin", "if", "boolif1", "boolelseif1", "boolelse1" or "action".
std::string_view CommandKindName(CommandKind kind);

// The variables a script runs against, keyed by name.
using VariableList = KeyedList<variable>;

// What running a node gives: a branch tells whether it ran; other nodes give nothing.
enum class CommandResult { Empty, True, False };

class Command {
public:
    CommandKind kind = CommandKind::Begin;
    // An action's whole line; a branch's condition (its line without the keyword).
    std::string statement;
    std::vector<Command> children;
    ScriptPlace place;  // the line the node starts on

    // Parses one node at the parse's cursor, leaving the cursor on the last
    // line the node used.
    void Parse(ScriptParse& parse);

    CommandResult Execute(VariableList& variables, ScriptTarget& obj) const;

    // Why a branch's condition cannot be tested against these variables (too
    // few words, a variable the list lacks), or nothing.
    std::optional<std::string> ConditionFault(const VariableList& variables) const;

private:
    void ParseBranch(ScriptParse& parse);
    void ParseBlock(ScriptParse& parse);
    void ParseConditional(ScriptParse& parse);
    void TakeConditionApart();
    void ExecuteChildren(VariableList& variables, ScriptTarget& obj) const;
    bool ConditionHolds(const VariableList& variables) const;

    // A branch's condition, split once: variable, (comparison), pattern.
    std::size_t m_conditionWords = 0;
    std::string m_variableName;
    ScriptPattern m_pattern;
};

}  // namespace quibbo
