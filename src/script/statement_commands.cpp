/*
 * Maps a statement's first word to a command through a small case-insensitive table.
 */
#include "script/statement_commands.h"

#include <utility>

#include "base/vb_text.h"

namespace quibbo {

StatementCommand CommandNamed(std::string_view word) {
    // Only whole-word matches count; any other word, including an empty one, gives Other.
    const std::pair<const char*, StatementCommand> commands[] = {
        {"mtp", StatementCommand::Mtp},
        {"change", StatementCommand::Change},
        {"runsound", StatementCommand::RunSound},
        {"runstate", StatementCommand::RunState},
    };
    for (const auto& [name, command] : commands) {
        if (EqualsNoCase(word, name)) {
            return command;
        }
    }
    return StatementCommand::Other;
}

bool IsShowTypeWord(std::string_view word) {
    // This is a substring test, not equality, so any word that contains showtype counts.
    return ContainsNoCase(word, "showtype");
}

bool IsCommandWord(std::string_view word) {
    return CommandNamed(word) != StatementCommand::Other || IsShowTypeWord(word);
}

}  // namespace quibbo
