#pragma once
// A named, parsed script: what an object state runs when a mouse action or a
// "runscript" message reaches the object.

#include <string>

#include "script/command.h"
#include "script/script_lines.h"

namespace quibbo {

class ScriptTarget;

class ScriptState {
public:
    std::string Name;

    // Builds the tree from the first line: a script is one node, usually a
    // "begin" block; lines after it are not part of it.
    void Parse(const ScriptLines& script);
    void Execute(VariableList& variables, ScriptTarget& obj) const;

    const Command& Root() const { return m_root; }

private:
    Command m_root;
};

// A fresh list holding the one variable "action".
VariableList ActionVariables(const std::string& action);

}  // namespace quibbo
