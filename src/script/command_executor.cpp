// Running a command tree against a list of variables and an object.

#include "base/diagnostics.h"
#include "script/command.h"
#include "script/script_location.h"
#include "script/script_target.h"

namespace quibbo {

// Branches return True or False to the If that holds them, while Begin and Action nodes return
// Empty.
CommandResult Command::Execute(VariableList& variables, ScriptTarget& obj) const {
    switch (kind) {
        case CommandKind::Begin:
            ExecuteChildren(variables, obj);
            return CommandResult::Empty;
        case CommandKind::If:
            // Branches are tried in order, and the first one that ran ends the search, so later
            // conditions are never tested. An else branch always runs, and the If itself returns
            // True whichever branch ran.
            for (const Command& branch : children) {
                if (branch.Execute(variables, obj) == CommandResult::True) {
                    break;
                }
            }
            return CommandResult::True;
        case CommandKind::BoolIf1:
        case CommandKind::BoolElseIf1:
            if (!ConditionHolds(variables)) {
                return CommandResult::False;
            }
            ExecuteChildren(variables, obj);
            return CommandResult::True;
        case CommandKind::BoolElse1:
            ExecuteChildren(variables, obj);
            return CommandResult::True;
        case CommandKind::Action: {
            // ScriptLineScope marks this node's place as the running line for as long as the
            // action runs.
            const ScriptLineScope running(place);
            bool verifyMode = false;
            bool isValid = false;
            // Both flags are fresh locals, and whatever Interpret leaves in them is ignored.
            obj.Interpret(statement, verifyMode, isValid);
            return CommandResult::Empty;
        }
    }
    return CommandResult::Empty;
}

void Command::ExecuteChildren(VariableList& variables, ScriptTarget& obj) const {
    for (const Command& child : children) {
        child.Execute(variables, obj);
    }
}

std::optional<std::string> Command::ConditionFault(const VariableList& variables) const {
    // A condition of fewer than three words, such as "x =", fails before any variable lookup.
    if (m_conditionWords < 3) {
        return "the condition \"" + statement + "\" needs a variable, a comparison and a pattern";
    }
    if (variables.Find(m_variableName) == nullptr) {
        return "the condition names no variable \"" + m_variableName + "\"";
    }
    return std::nullopt;
}

bool Command::ConditionHolds(const VariableList& variables) const {
    const ScriptLineScope running(place);
    if (const auto fault = ConditionFault(variables)) {
        ReportScriptProblem("script", *fault + "; it counts as false");
        return false;
    }
    // ConditionFault has already made sure that Find returns a variable, and the pattern is
    // matched against that variable's m_pValue.
    return m_pattern.Matches(variables.Find(m_variableName)->m_pValue);
}

}  // namespace quibbo
