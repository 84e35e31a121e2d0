// The walk's script checks: conditions the game can test, command words it
// knows, states and sounds the object has, and messages someone answers.

#include "base/string_functions.h"
#include "base/vb_text.h"
#include "checker/content_checker_walk.h"
#include "content/text_files.h"
#include "flow/game_logic_layer.h"
#include "flow/type_words.h"
#include "object/game_object.h"
#include "object/global_objects.h"
#include "object/global_scripts.h"
#include "script/script_state.h"
#include "script/statement_commands.h"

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

bool HasPlaceholder(std::string_view text) {
    return text.find('<') != std::string_view::npos;
}

// The screen a message sends the game to ("cs_", "toscreen_", "subgame_"), if any.
std::optional<std::string> ScreenNamedBy(const std::vector<std::string>& tokens) {
    if (tokens.size() < 2) {
        return std::nullopt;
    }
    const std::string& verb = tokens[0];
    const std::string& target = tokens[1];
    const bool names = EqualsNoCase(verb, "cs") ||
                       (EqualsNoCase(verb, "toscreen") &&
                        !IsOneOf(target, {"tools", "cursors", "currentscreen"})) ||
                       (EqualsNoCase(verb, "subgame") && !IsOneOf(target, {"won", "lost"}));
    return names ? std::optional<std::string>(target) : std::nullopt;
}

// The global object a message needs by name, and what comes of its absence:
// "addglobalobj_x" adds nothing; "cursor_x" changes the cursor's name (which
// scripts see) but shows no pointer without the object "xcursor".
struct NeededGlobal {
    std::string name;
    Severity severity;
    std::string otherwise;
};

std::optional<NeededGlobal> GlobalObjectNeededBy(const std::vector<std::string>& tokens) {
    if (tokens.size() < 2) {
        return std::nullopt;
    }
    if (EqualsNoCase(tokens[0], "addglobalobj")) {
        return NeededGlobal{tokens[1], Severity::Error, "nothing is added"};
    }
    if (EqualsNoCase(tokens[0], "cursor")) {
        return NeededGlobal{tokens[1] + "cursor", Severity::Warning,
                            "the player sees no pointer while it is the cursor"};
    }
    return std::nullopt;
}

// Whether anyone acts on a message: an object on its way up, or the game at the top.
bool SomeoneAnswers(const std::string& message, const std::string& verb) {
    return GameObject::TakesVerb(verb) || SomeObjectTypeTakes(message) ||
           GameLogicLayer::TakesMessage(message);
}

// What a routing verb carries on to others ("toobj_x_...", "totype_x_...",
// "toscreen_x_..."): the tokens from the third on.
std::optional<std::string> CarriedOn(const std::vector<std::string>& tokens) {
    const bool routes = !tokens.empty() && (IsOneOf(tokens[0], {"toobj", "totype", "toscreen"}));
    if (!routes || tokens.size() < 3) {
        return std::nullopt;
    }
    return JoinFrom(tokens, 2, "_");
}

}  // namespace

void TitleWalk::CheckScripts(const ScreenListed& screenListed) {
    // Global scripts no object uses still have what needs no object checked.
    for (const auto& entry : g_cGlobalScriptStates) {
        m_scripts.push_back({entry.item, nullptr, nullptr, false, false});
    }
    std::set<std::pair<const ScriptState*, const IGameObject*>> checked;
    std::set<const ScriptState*> used;
    for (const ScriptUse& use : m_scripts) {
        if (use.object) {
            used.insert(use.script.get());
        } else if (used.count(use.script.get()) != 0) {
            continue;  // checked with the objects that use it
        }
        if (!use.script || !checked.emplace(use.script.get(), use.object.get()).second) {
            continue;
        }
        const std::function<void(const Command&)> visit = [&](const Command& node) {
            CheckStatement(node, use, screenListed);
            for (const Command& child : node.children) {
                visit(child);
            }
        };
        visit(use.script->Root());
    }
}

void TitleWalk::CheckStatement(const Command& node, const ScriptUse& use,
                               const ScreenListed& screenListed) {
    if (!node.place.file) {
        return;  // the root: no line of its own
    }
    const ContentPlace here = m_findings.Place(*node.place.file, node.place.number);
    if (node.kind == CommandKind::BoolIf1 || node.kind == CommandKind::BoolElseIf1) {
        if (const auto fault = node.ConditionFault(ActionVariables("nothing"))) {
            m_findings.Add(here, *fault + "; it never holds");
        }
        return;
    }
    if (node.kind != CommandKind::Action) {
        return;
    }
    const auto words = SplitNonEmpty(node.statement, " ");
    if (words.empty()) {
        return;
    }
    const std::string& command = words[0];
    if (!IsCommandWord(command)) {
        const char* hint =
            EqualsNoCase(command, "if")    ? " (a conditional starts with \"if\" in small letters)"
            : EqualsNoCase(command, "end") ? " (right after \"begin\", \"end\" is a statement: the "
                                             "block runs on to the next line holding \"end\")"
            : ContainsNoCase(command, "else") ? " (outside a conditional)"
                                              : "";
        m_findings.Add(here, "\"" + command +
                                 "\" is no command the game knows (mtp, change, "
                                 "runstate, runsound)" +
                                 hint + "; the line does nothing");
        return;
    }
    const StatementCommand kind = CommandNamed(command);
    if (kind == StatementCommand::Other) {
        return;  // a "showtype" message to the object itself
    }
    if (words.size() < 2) {
        m_findings.Add(here, "\"" + command + "\" needs a word after it; the line does nothing");
        return;
    }
    // Without its object, only what names no placeholder can be checked.
    const std::optional<std::string> argument =
        use.plain ? use.plain->ExpandPlaceholdersBeforeRunning(words[1])
                  : (HasPlaceholder(words[1]) ? std::nullopt : std::optional(words[1]));
    if (kind == StatementCommand::Mtp) {
        CheckMessage(argument.value_or(words[1]), here, screenListed);
        return;
    }
    const bool isSound = kind == StatementCommand::RunSound;
    if (!use.object || !argument || HasPlaceholder(*argument) ||
        !(isSound ? use.soundsRead : use.statesRead)) {
        return;
    }
    const bool known = isSound ? use.object->QuerySoundState(*argument) != nullptr
                               : use.object->QueryObjState(*argument) != nullptr;
    if (!known) {
        m_findings.Add(here, "\"" + use.object->ObjectName() + "\" has no " +
                                 (isSound ? "sound" : "state") + " \"" + *argument + "\" to " +
                                 command);
    }
}

void TitleWalk::CheckMessage(const std::string& message, const ContentPlace& where,
                             const ScreenListed& screenListed) {
    const auto tokens = SplitNonEmpty(message, "_");
    if (tokens.empty() || HasPlaceholder(tokens[0])) {
        return;  // a verb known only while the game runs
    }
    if (!SomeoneAnswers(message, tokens[0])) {
        m_findings.Add(where, "no object and not the game answers the message \"" + message +
                                  "\": \"" + tokens[0] + "\" is no message verb");
        return;
    }
    if (const auto screen = ScreenNamedBy(tokens);
        screen && !HasPlaceholder(*screen) && !screenListed(*screen)) {
        m_findings.Add(where, "the message \"" + message + "\" names the screen \"" + *screen +
                                  "\", which " + m_findings.TitlePath(kScreenListFile) +
                                  " does not list");
    }
    if (const auto global = GlobalObjectNeededBy(tokens);
        global && !HasPlaceholder(global->name) && !FindGlobalObject(global->name)) {
        m_findings.Add(where,
                       "the message \"" + message + "\" needs the global object \"" + global->name +
                           "\", which the global object files do not list; " + global->otherwise,
                       global->severity);
    }
    if (const auto carried = CarriedOn(tokens)) {
        CheckMessage(*carried, where, screenListed);
    }
}

}  // namespace quibbo
