#pragma once
// The registry of scripts shared by many objects, read once at start-up from
// \Info\globalscriptstates.txt. Objects that name a global script share its tree.

#include <memory>
#include <string>

#include "base/keyed_list.h"
#include "script/script_state.h"

namespace quibbo {

extern KeyedList<std::shared_ptr<ScriptState>> g_cGlobalScriptStates;

// The first global script of that name (ignoring case), or none; a miss is silent.
std::shared_ptr<ScriptState> FindGlobalScriptState(const std::string& name);

// Records of three lines: name, script file path, a line not used. Each script
// is read (with its "subscript" lines replaced), parsed and filed under its name.
void LoadGlobalScripts();

}  // namespace quibbo
