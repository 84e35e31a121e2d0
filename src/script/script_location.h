#pragma once
// Which script line is running now, so that a problem met while carrying out
// a statement (in Interpret, or in a message the statement sent) can name the
// file and line it was written on.

#include <string_view>

namespace quibbo {

struct ScriptPlace;

// Marks `place` as the one running until the scope ends; scopes nest.
class ScriptLineScope {
public:
    explicit ScriptLineScope(const ScriptPlace& place);
    ~ScriptLineScope();
    ScriptLineScope(const ScriptLineScope&) = delete;
    ScriptLineScope& operator=(const ScriptLineScope&) = delete;

private:
    const ScriptPlace* m_previous;
};

// One diagnostic: "file:line: text" for the running script line, or
// "where: text" when no script is running. Each is given once.
void ReportScriptProblem(std::string_view where, std::string_view text);

}  // namespace quibbo
