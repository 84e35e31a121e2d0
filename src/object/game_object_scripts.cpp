// The object's scripts: reading its script file, and running a script on an
// action or by name.

#include "base/global_variables.h"
#include "base/string_functions.h"
#include "base/vb_text.h"
#include "content/content_reader.h"
#include "content/text_files.h"
#include "object/game_object.h"
#include "object/global_scripts.h"
#include "script/script_state.h"

namespace quibbo {
// Reads records of three lines: a script name, its file and a line not used. Names containing
// "globalscript_" are filed as the shared, already parsed global script, and the others are parsed
// afresh from their file. A file that cannot be opened leaves the object with no scripts, and a
// missing global script is reported and skipped.
void GameObject::ReadScriptFile(const std::string& path) {
    auto reader = ContentReader::Open(path);
    if (!reader) {
        return;
    }
    while (!reader->AtEnd()) {
        std::string name = reader->ReadLine();
        const int nameLine = reader->LineNumber();
        // A blank name ends the reading only on the last line; a blank name in the middle is taken
        // as a record like any other.
        if (TrimBlanks(name).empty() && reader->AtEnd()) {
            break;  // a blank last line
        }
        if (reader->AtEnd()) {
            reader->Problem("the script \"" + name + "\" has no file line; it is ignored");
            break;
        }
        std::string file = reader->ReadLine();
        reader->ReadLine();  // not used; a last record may leave it out
        // Both placeholders are replaced in the name, but further down only <objectname> is
        // replaced in the file path.
        if (ContainsNoCase(name, "<object")) {
            name = SF_replace(SF_replace(name, "<objectname>", m_ObjectName), "<objecttype>",
                              m_ObjectType);
        }
        std::shared_ptr<ScriptState> script;
        if (ContainsNoCase(name, "globalscript_")) {
            name = SF_remove(name, "globalscript_");
            script = FindGlobalScriptState(name);
            if (!script) {
                reader->ProblemAt(nameLine, "there is no global script \"" + name + "\"");
                continue;
            }
        } else {
            if (ContainsNoCase(file, "<object")) {
                file = SF_replace(file, "<objectname>", m_ObjectName);
            }
            script = std::make_shared<ScriptState>();
            script->Name = name;
            // Marks the file line, the one after the name, as the line being acted on while the
            // mark lives, across the read and parse below.
            const ReadingMark fileLine = reader->ActOn(nameLine + 1);
            script->Parse(ReadScriptText(g_strAppPath + LoadCurrentDirectory(file),
                                         [this](const std::string& included) {
                                             return g_strAppPath + LoadCurrentDirectory(included);
                                         }));
        }
        // Keyed by the name after placeholder replacement and prefix removal; when the name is
        // taken, the first script stays.
        if (!m_cScriptStates.Add(name, std::move(script))) {
            reader->ProblemAt(nameLine, "a second script named \"" + name + "\" is ignored");
        }
    }
}

void GameObject::RunCurrentScript(const std::string& action) {
    if (!m_ptrCurrObjState || IsNothing(m_ptrCurrObjState->ScriptState)) {
        return;
    }
    RunScriptWithAction(std::string(m_ptrCurrObjState->ScriptState), action);
}

void GameObject::RunScript(const std::string& name) {
    if (!IsNothing(name)) {
        RunScriptWithAction(name, "nothing");
    }
}

void GameObject::RunScriptWithAction(const std::string& name, const std::string& action) {
    // Held for the run: a statement may change screens and release this object,
    // which drops its script list and perhaps the last other reference to it.
    const std::shared_ptr<ScriptState> script = m_cScriptStates.Get(name);
    if (!script) {
        return;
    }
    // Empty when this object is not owned by a shared pointer; otherwise it is the reference the
    // comment above needs.
    const auto keepAlive = weak_from_this().lock();
    // Scripts act on the derived object, so a type class's own answers are used.
    const GameObjectPtr target = DerivedObject();
    VariableList variables = ActionVariables(action);
    script->Execute(variables, *target);
}

}  // namespace quibbo
