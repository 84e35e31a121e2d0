/*
 * Reads the shared scripts once. Each record's name, path and unused line yield one parsed
 * ScriptState filed under the name, and FindGlobalScriptState hands it to objects. This must run
 * before objects read their script files, since a "globalscript_" entry with no match is reported
 * and skipped there.
 */
#include "object/global_scripts.h"

#include "base/global_variables.h"
#include "base/vb_text.h"
#include "content/content_reader.h"
#include "object/path_placeholders.h"

namespace quibbo {

KeyedList<std::shared_ptr<ScriptState>> g_cGlobalScriptStates;

std::shared_ptr<ScriptState> FindGlobalScriptState(const std::string& name) {
    return g_cGlobalScriptStates.Get(name);
}

void LoadGlobalScripts() {
    auto reader = ContentReader::Open(g_strAppPath + "\\Info\\globalscriptstates.txt");
    if (!reader) {
        return;
    }
    while (!reader->AtEnd()) {
        const std::string name = reader->ReadLine();
        const int nameLine = reader->LineNumber();
        if (TrimBlanks(name).empty() && reader->AtEnd()) {
            break;  // a blank last line
        }
        if (reader->AtEnd()) {
            reader->Problem("the global script \"" + name + "\" has no file line; it is ignored");
            break;
        }
        // Unlike an object's own scripts, the path and any included file go through
        // ResolveRegistryPath, not the object's directory.
        const std::string path = ResolveRegistryPath(reader->ReadLine());
        reader->ReadLine();  // not used
        auto script = std::make_shared<ScriptState>();
        script->Name = name;
        const ReadingMark fileLine = reader->ActOn(nameLine + 1);
        script->Parse(ReadScriptText(g_strAppPath + path, [](const std::string& included) {
            return g_strAppPath + ResolveRegistryPath(included);
        }));
        // A name already taken keeps its first script; the second, though parsed, is reported and
        // dropped.
        if (!g_cGlobalScriptStates.Add(name, std::move(script))) {
            reader->ProblemAt(nameLine, "a second global script named \"" + name + "\" is ignored");
        }
    }
}

}  // namespace quibbo
