// One script statement: a command word and one argument, whose placeholders
// insert the object's name, state, region and action.

#include "base/string_functions.h"
#include "base/vb_text.h"
#include "object/game_object.h"
#include "object/next_better_state.h"
#include "script/script_location.h"
#include "script/statement_commands.h"
#include "script/statement_words.h"

namespace quibbo {
namespace {

bool HasPlaceholder(const std::string& word) {
    return word.find('<') != std::string::npos;
}

// Where the placeholder first occurs, ignoring case; only the places of "<"
// need a look.
std::size_t FindPlaceholder(const std::string& word, std::string_view placeholder) {
    for (std::size_t at = word.find('<'); at != std::string::npos; at = word.find('<', at + 1)) {
        if (StartsWithNoCase(std::string_view(word).substr(at), placeholder)) {
            return at;
        }
    }
    return std::string::npos;
}

// The first occurrence replaced; whether there was one.
bool ReplacePlaceholder(std::string& word, std::string_view placeholder, std::string_view value) {
    const std::size_t at = FindPlaceholder(word, placeholder);
    if (at == std::string::npos) {
        return false;
    }
    word.replace(at, placeholder.size(), value);
    return true;
}

std::string CurrentRootState(const std::string& state) {
    return SF_remove(SF_remove(state, "-highlight"), "highlight");
}

}  // namespace

std::string GameObject::ExpandPlaceholders(std::string word) {
    if (!HasPlaceholder(word)) {
        return word;  // the common case: nothing to look for
    }
    // Only one of the names, the first found in this order.
    if (FindPlaceholder(word, "<rootobjectname>") != std::string::npos) {
        ReplacePlaceholder(word, "<rootobjectname>", RootObjectName());
    } else if (!ReplacePlaceholder(word, "<objectname>", m_ObjectName) &&
               FindPlaceholder(word, "<parentobjectname>") != std::string::npos) {
        // Left as it is at the top of the tree, where the parent is no object.
        if (const auto parent = std::dynamic_pointer_cast<IGameObject>(m_Parent.lock())) {
            ReplacePlaceholder(word, "<parentobjectname>", parent->ObjectName());
        }
    }
    ReplacePlaceholder(word, "<curractionstate>", m_strCurrAction);
    ReplacePlaceholder(word, "<objecttype>", m_ObjectType);
    ReplacePlaceholder(word, "<currentregion>", m_strCurrRegion);
    if (!HasPlaceholder(word)) {
        return word;
    }
    const std::string state = CurrentState();
    if (!ReplacePlaceholder(word, "<currentstate>", state)) {
        ReplacePlaceholder(word, "<currentrootstate>", CurrentRootState(state));
    }
    ReplacePlaceholder(word, "<incrementstate>", NextBetterState(state));
    return word;
}

std::optional<std::string> GameObject::ExpandPlaceholdersBeforeRunning(const std::string& word) {
    for (const char* running : {"<curractionstate>", "<currentregion>", "<currentstate>",
                                "<currentrootstate>", "<incrementstate>"}) {
        if (FindPlaceholder(word, running) != std::string::npos) {
            return std::nullopt;
        }
    }
    return ExpandPlaceholders(word);
}

void GameObject::Interpret(const std::string& statement, bool& verifyMode, bool& isValid) {
    const StatementWords words = FirstTwoWords(statement);
    const std::string_view command = words.first;
    if (command.empty()) {
        return;
    }
    const StatementCommand known = CommandNamed(command);
    if (known != StatementCommand::Other) {
        if (words.second.empty()) {
            ReportScriptProblem("object " + m_ObjectName, "the statement \"" + statement +
                                                              "\" has no argument; it is skipped");
            return;
        }
        const std::string argument = ExpandPlaceholders(std::string(words.second));
        switch (known) {
            case StatementCommand::Mtp:
                DerivedObject()->NotifyParent(argument, verifyMode, isValid);
                break;
            case StatementCommand::Change:
                DerivedObject()->ProcessState(argument);
                break;
            case StatementCommand::RunSound:
                // "<puzzlestate>" has no value in a plain object: nothing plays.
                if (!ContainsNoCase(argument, "<puzzlestate>")) {
                    SwitchSound(argument);
                }
                break;
            case StatementCommand::RunState:
            case StatementCommand::Other:
                StartRunState(argument);
                break;
        }
        return;
    }
    if (IsShowTypeWord(command)) {
        bool notVerifying = false;
        HandleMessage(statement, nullptr, notVerifying, isValid);
    }
}

}  // namespace quibbo
