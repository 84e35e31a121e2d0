// The walk's script checks: messages that send the game to a screen name a
// screen of the list.

#include "base/string_functions.h"
#include "base/vb_text.h"
#include "checker/content_checker_walk.h"
#include "content/text_files.h"
#include "object/global_scripts.h"
#include "script/script_state.h"

namespace quibbo {
namespace {

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    for (const std::string_view candidate : words) {
        if (EqualsNoCase(word, candidate)) {
            return true;
        }
    }
    return false;
}

// The message with the placeholders that name its object filled in, as
// carrying out the statement does; unchanged without an object.
std::string WithObjectNames(std::string message, const std::string& name, const std::string& type) {
    if (name.empty()) {
        return message;
    }
    if (ContainsNoCase(message, "<rootobjectname>")) {
        message = SF_replace(message, "<rootobjectname>", RootObjectNameOf(name));
    } else {
        message = SF_replace(message, "<objectname>", name);
    }
    return SF_replace(message, "<objecttype>", type);
}

// The screen a message sends the game to ("cs_", "toscreen_", "subgame_"), if any.
std::optional<std::string> ScreenNamedBy(const std::string& message) {
    const auto words = SplitNonEmpty(message, "_");
    if (words.size() < 2) {
        return std::nullopt;
    }
    const std::string& verb = words[0];
    const std::string& target = words[1];
    const bool names = EqualsNoCase(verb, "cs") ||
                       (EqualsNoCase(verb, "toscreen") &&
                        !IsOneOf(target, {"tools", "cursors", "currentscreen"})) ||
                       (EqualsNoCase(verb, "subgame") && !IsOneOf(target, {"won", "lost"}));
    return names ? std::optional<std::string>(target) : std::nullopt;
}

}  // namespace

void TitleWalk::CheckScreenNames(const std::function<bool(const std::string&)>& screenListed) {
    // Global scripts no object uses still have their plain screen names checked.
    for (const auto& entry : g_cGlobalScriptStates) {
        m_scripts.push_back({entry.item, {}, {}});
    }
    std::set<std::pair<const ScriptState*, std::string>> checked;
    for (const ScriptUse& use : m_scripts) {
        if (use.script && checked.emplace(use.script.get(), FoldCase(use.objectName)).second) {
            CheckScript(use, screenListed);
        }
    }
}

void TitleWalk::CheckScript(const ScriptUse& use,
                            const std::function<bool(const std::string&)>& screenListed) {
    const std::function<void(const Command&)> visit = [&](const Command& node) {
        for (const Command& child : node.children) {
            visit(child);
        }
        const auto words = SplitNonEmpty(node.statement, " ");
        if (node.kind != CommandKind::Action || words.size() < 2 ||
            !EqualsNoCase(words[0], "mtp") || !node.place.file) {
            return;
        }
        const std::string message = WithObjectNames(words[1], use.objectName, use.objectType);
        if (message.find('<') != std::string::npos) {
            return;  // known only while the game runs
        }
        const auto screen = ScreenNamedBy(message);
        if (screen && !screenListed(*screen)) {
            m_findings.Add(m_findings.Place(*node.place.file, node.place.number),
                           "the message \"" + message + "\" names the screen \"" + *screen +
                               "\", which Info/screens.txt does not list");
        }
    };
    visit(use.script->Root());
}

}  // namespace quibbo
