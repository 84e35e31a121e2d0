/*
 * Turns a script file, or text already in memory, into ScriptLines. Each line keeps its text, a
 * pointer to one shared file-name string, and its line number. ReadScriptText walks the main file
 * and splices in each included file through AppendScriptFile. AppendScriptFile copies lines
 * exactly as they stand, so an include line inside an included file stays as plain text.
 */
#include "script/script_lines.h"

#include "base/vb_text.h"
#include "content/content_reader.h"
#include "content/text_files.h"

namespace quibbo {

void AppendScriptFile(ScriptLines& lines, const std::string& fullPath) {
    auto reader = ContentReader::Open(fullPath);
    if (!reader) {
        return;
    }
    // One name string is made per file, and every line of that file points at it instead of
    // holding its own copy.
    const auto file = std::make_shared<const std::string>(reader->path());
    while (!reader->AtEnd()) {
        std::string text = reader->ReadLine();
        lines.push_back({std::move(text), {file, reader->LineNumber()}});
    }
}

ScriptLines ReadScriptText(const std::string& fullPath, const ScriptPathResolver& resolve) {
    ScriptLines lines;
    auto reader = ContentReader::Open(fullPath);
    if (!reader) {
        return lines;
    }
    const auto file = std::make_shared<const std::string>(reader->path());
    while (!reader->AtEnd()) {
        std::string text = reader->ReadLine();
        // This is a case-insensitive substring test, so a line mentioning subscript anywhere, not
        // only as its first word, is taken as an include.
        if (!ContainsNoCase(text, "subscript")) {
            lines.push_back({std::move(text), {file, reader->LineNumber()}});
            continue;
        }
        const auto words = SplitNonEmpty(text, " ");
        if (words.size() < 2) {
            reader->Problem("the \"subscript\" line names no file; it is left out");
            continue;
        }
        // The second word goes through the caller's resolver; for example, "subscript intro.txt"
        // reads resolve("intro.txt"), and a file that cannot be opened adds no lines.
        AppendScriptFile(lines, resolve(words[1]));
    }
    return lines;
}

ScriptLines ScriptLinesFromText(const std::vector<std::string>& texts, const std::string& name) {
    ScriptLines lines;
    const auto file = std::make_shared<const std::string>(name);
    int number = 0;
    for (const auto& text : texts) {
        // Numbering starts at 1, as ScriptPlace expects.
        lines.push_back({text, {file, ++number}});
    }
    return lines;
}

}  // namespace quibbo
