/*
 * Parses a script into one root Command and runs it against a target. Parse must come first, and a
 * new Parse replaces the old tree.
 */
#include "script/script_state.h"

#include "script/script_parse.h"

namespace quibbo {

void ScriptState::Parse(const ScriptLines& script) {
    // The root is reset first, so an empty script leaves an empty root.
    m_root = Command();
    if (script.empty()) {
        return;  // an empty block: running it does nothing
    }
    ScriptParse parse(script);
    m_root.Parse(parse);
}

void ScriptState::Execute(VariableList& variables, ScriptTarget& obj) const {
    m_root.Execute(variables, obj);
}

VariableList ActionVariables(const std::string& action) {
    VariableList variables;
    variables.Add("action", variable{"action", "string", action});
    return variables;
}

}  // namespace quibbo
