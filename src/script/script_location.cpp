/*
 * Keeps a pointer to the script line now running, so problems can name its file and line. Each
 * scope saves the previous pointer and restores it when it ends.
 */
#include "script/script_location.h"

#include <string>

#include "base/diagnostics.h"
#include "script/script_lines.h"

namespace quibbo {
namespace {

const ScriptPlace* g_runningLine = nullptr;

}  // namespace

ScriptLineScope::ScriptLineScope(const ScriptPlace& place) : m_previous(g_runningLine) {
    g_runningLine = &place;
}

ScriptLineScope::~ScriptLineScope() {
    g_runningLine = m_previous;
}

void ReportScriptProblem(std::string_view where, std::string_view text) {
    // A running place with no file name falls back to the caller's own label.
    if (g_runningLine != nullptr && g_runningLine->file) {
        ReportContentProblem(*g_runningLine->file, g_runningLine->number, text);
        return;
    }
    std::string line(where);
    line += ": ";
    line += text;
    ReportProblemOnce(line, line);
}

}  // namespace quibbo
