// Running a command tree against a list of variables and an object.

#include "base/diagnostics.h"
#include "script/command.h"
#include "script/script_location.h"
#include "script/script_target.h"

namespace quibbo {

CommandResult Command::Execute(VariableList& variables, ScriptTarget& obj) const {
    switch (kind) {
        case CommandKind::Begin:
            ExecuteChildren(variables, obj);
            return CommandResult::Empty;
        case CommandKind::If:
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
            const ScriptLineScope running(place);
            bool verifyMode = false;
            bool isValid = false;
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

bool Command::ConditionHolds(const VariableList& variables) const {
    const ScriptLineScope running(place);
    if (m_conditionWords < 3) {
        ReportScriptProblem("script", "the condition \"" + statement +
                                          "\" needs a variable, a comparison and a pattern; "
                                          "it counts as false");
        return false;
    }
    const variable* value = variables.Find(m_variableName);
    if (value == nullptr) {
        ReportScriptProblem("script", "the condition names no variable \"" + m_variableName +
                                          "\"; it counts as false");
        return false;
    }
    return m_pattern.Matches(value->m_pValue);
}

}  // namespace quibbo
