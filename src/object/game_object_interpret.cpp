// One script statement: a command word and one argument, whose placeholders
// insert the object's name, state, region and action.

#include <algorithm>
#include <iterator>

#include "object/game_object.h"
#include "object/next_better_state.h"
#include "script/script_location.h"
#include "shell/string_functions.h"
#include "shell/text_files.h"
#include "shell/vb_text.h"

namespace quibbo {
namespace {

// The commands that take the second word as their argument.
constexpr const char* kArgumentCommands[] = {"mtp", "change", "runsound", "runstate"};

std::string CurrentRootState(const std::string& state) {
    return SF_remove(SF_remove(state, "-highlight"), "highlight");
}

}  // namespace

std::string GameObject::ExpandPlaceholders(std::string word) {
    if (word.find('<') == std::string::npos) {
        return word;  // the common case: nothing to look for
    }
    // Only one of the names, the first found in this order.
    if (ContainsNoCase(word, "<rootobjectname>")) {
        word = SF_replace(word, "<rootobjectname>", RootObjectName());
    } else if (ContainsNoCase(word, "<objectname>")) {
        word = SF_replace(word, "<objectname>", m_ObjectName);
    } else if (ContainsNoCase(word, "<parentobjectname>")) {
        // Left as it is at the top of the tree, where the parent is no object.
        if (const auto parent = std::dynamic_pointer_cast<IGameObject>(m_Parent.lock())) {
            word = SF_replace(word, "<parentobjectname>", parent->ObjectName());
        }
    }
    word = SF_replace(word, "<curractionstate>", m_strCurrAction);
    word = SF_replace(word, "<objecttype>", m_ObjectType);
    word = SF_replace(word, "<currentregion>", m_strCurrRegion);
    if (ContainsNoCase(word, "<currentstate>")) {
        word = SF_replace(word, "<currentstate>", CurrentState());
    } else {
        word = SF_replace(word, "<currentrootstate>", CurrentRootState(CurrentState()));
    }
    return SF_replace(word, "<incrementstate>", NextBetterState(CurrentState()));
}

void GameObject::Interpret(const std::string& statement, bool& verifyMode, bool& isValid) {
    const auto words = SplitNonEmpty(statement, " ");
    if (words.empty()) {
        return;
    }
    const std::string& command = words[0];
    const bool takesArgument =
        std::any_of(std::begin(kArgumentCommands), std::end(kArgumentCommands),
                    [&](const char* known) { return EqualsNoCase(command, known); });
    if (takesArgument) {
        if (words.size() < 2) {
            ReportScriptProblem("object " + m_ObjectName, "the statement \"" + statement +
                                                              "\" has no argument; it is skipped");
            return;
        }
        const std::string argument = ExpandPlaceholders(words[1]);
        if (EqualsNoCase(command, "mtp")) {
            DerivedObject()->NotifyParent(argument, verifyMode, isValid);
        } else if (EqualsNoCase(command, "change")) {
            DerivedObject()->ProcessState(argument);
        } else if (EqualsNoCase(command, "runsound")) {
            // "<puzzlestate>" has no value in a plain object: nothing plays.
            if (!ContainsNoCase(argument, "<puzzlestate>")) {
                SwitchSound(argument);
            }
        } else {
            StartRunState(argument);
        }
        return;
    }
    if (ContainsNoCase(command, "showtype")) {
        bool notVerifying = false;
        HandleMessage(statement, nullptr, notVerifying, isValid);
    }
}

}  // namespace quibbo
