#pragma once
// The quibbo-check command: "quibbo-check [--warnings-as-errors] TITLE_DIR".

#include <iosfwd>
#include <string>
#include <vector>

namespace quibbo {

// Writes every finding as "file:line: error|warning: message" to `out`, then
// their count; a wrong call or a title that cannot be read goes to `err`.
// Gives the exit status: 0 clean (warnings allowed, unless they count as
// errors), 1 errors found, 2 the title cannot be read or the call is wrong.
int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quibbo
