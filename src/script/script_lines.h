#pragma once
// The lines of a script text, each remembering the file and line it came
// from, so that a complaint about a statement can name where it was written
// even when it came in through "subscript".

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quibbo {

// Where a line was written.
struct ScriptPlace {
    std::shared_ptr<const std::string> file;  // shared by every line of one file
    int number = 0;                           // from 1 within `file`
};

struct ScriptLine {
    std::string text;
    ScriptPlace place;
};

using ScriptLines = std::vector<ScriptLine>;

// Turns the path on a "subscript" line into a full path (install folder in front).
using ScriptPathResolver = std::function<std::string(const std::string& path)>;

// Appends every line of the file as it stands; nothing when the file is missing
// (the opener has said so).
void AppendScriptFile(ScriptLines& lines, const std::string& fullPath);

// Every line of the script file, except that a line containing "subscript" is
// replaced by the lines of the file its second word names. Included files are
// taken as they are: inclusion goes one level deep.
ScriptLines ReadScriptText(const std::string& fullPath, const ScriptPathResolver& resolve);

// Lines made from text, for scripts that do not come from a file.
ScriptLines ScriptLinesFromText(const std::vector<std::string>& texts, const std::string& name);

}  // namespace quibbo
