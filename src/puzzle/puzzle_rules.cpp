/*
 * Maps a piece's type and state to the rule for what happens when something meets it. The rules
 * sit in one fixed list, and FindPuzzleRule returns the first that fits, so order settles
 * overlaps: a solidtoliquidpipe meeting a solid converts it, while any other state reaches the
 * pipe's block entry below. Most rules name exact types; the filter and factory rules fit any type
 * that contains that word.
 */
#include "puzzle/puzzle_rules.h"

#include <algorithm>
#include <string>

#include "base/string_functions.h"
#include "base/vb_text.h"

namespace quibbo {
namespace {

// A turn carries the new velocity and the side it leaves by, and it fits every state.
PuzzleRule Turning(std::string_view type, Int16 vx, Int16 vy, TurnExit exit) {
    return {.types = {type},
            .effect = RuleEffect::Turn,
            .velocityX = vx,
            .velocityY = vy,
            .exit = exit};
}

PuzzleRule Converting(std::string_view type, std::string_view from, std::string_view to,
                      RuleEffect effect) {
    return {.types = {type}, .states = {from}, .effect = effect, .newState = to};
}

// A block for the states given (with `statesExcluded`, for every other state), or
// for every state when none is given.
PuzzleRule Blocking(std::vector<std::string_view> types, std::vector<std::string_view> states,
                    bool stopsRun, bool statesExcluded = false) {
    return {.types = std::move(types),
            .states = std::move(states),
            .statesExcluded = statesExcluded,
            .effect = RuleEffect::Block,
            .stopsRun = stopsRun};
}

// Built once, on first use, so the pointers that FindPuzzleRule hands out stay valid for the rest
// of the program.
const std::vector<PuzzleRule>& Rules() {
    static const std::vector<PuzzleRule> rules = {
        Turning("lpipe", 10, 0, TurnExit::Right),
        Turning("reverselpipe", 0, 10, TurnExit::Below),
        Turning("spipe", 0, -10, TurnExit::Above),
        Turning("leftmirror", 10, 0, TurnExit::Right),
        Turning("rightmirror", 0, 10, TurnExit::Below),
        Converting("solidtoliquidpipe", "solid", "liquid", RuleEffect::ConvertThrough),
        Blocking({"solidobstacle"}, {"solid"}, true),
        Blocking({"solidliquidobstacle"}, {"solid", "liquid"}, true),
        Blocking({"allobstacle"}, {}, true),
        Blocking({"solidtoliquidpipe"}, {}, true),
        Converting("liquidtogaspipe", "liquid", "gas", RuleEffect::ConvertThrough),
        Blocking({"liquidtogaspipe"}, {}, true),
        Converting("gastoliquidpipe", "gas", "liquid", RuleEffect::ConvertInPlace),
        Blocking({"gastoliquidpipe"}, {}, false),
        Converting("liquidtosolidpipe", "liquid", "solid", RuleEffect::ConvertInPlace),
        Blocking({"liquidtosolidpipe"}, {}, false),
        Blocking({"BlueBlocker"}, {"blue"}, false, true),
        Blocking({"YellowBlocker"}, {"yellow"}, false, true),
        Blocking({"RedBlocker"}, {"red"}, false, true),
        Blocking({"AllBlocker", "obstacle", "obstaclerock"}, {}, false),
        {.types = {"BlueAdder", "BlueSubtractor", "YellowAdder", "YellowSubtractor", "RedAdder",
                   "RedSubtractor"},
         .effect = RuleEffect::Pass},
        {.types = {"goal"}, .effect = RuleEffect::Goal},
        {.containing = "filter", .effect = RuleEffect::Filter},
        {.containing = "factory", .effect = RuleEffect::Factory},
    };
    return rules;
}

// Case is ignored, so "blueblocker" fits the BlueBlocker rule.
bool OneOf(std::string_view word, const std::vector<std::string_view>& words) {
    return std::any_of(words.begin(), words.end(),
                       [word](std::string_view w) { return EqualsNoCase(word, w); });
}

// An empty state list fits every state. Otherwise the listed states fit, or, with statesExcluded,
// every other state does. On a BlueBlocker, "blue" gives true != true, so that rule does not fit,
// while "red" fits the block.
bool Fits(const PuzzleRule& rule, std::string_view type, std::string_view state) {
    const bool typeFits =
        rule.containing.empty() ? OneOf(type, rule.types) : ContainsNoCase(type, rule.containing);
    if (!typeFits) {
        return false;
    }
    return rule.states.empty() || OneOf(state, rule.states) != rule.statesExcluded;
}

bool HasLayerNamed(const PuzzlePieceMemento& record, const std::string& name) {
    return std::any_of(record.m_ptrLayers.begin(), record.m_ptrLayers.end(),
                       [&](const variable& layer) { return EqualsNoCase(layer.m_strName, name); });
}

}  // namespace

// Null when nothing fits, as for a blue piece on a BlueBlocker or for an unknown type.
const PuzzleRule* FindPuzzleRule(std::string_view type, std::string_view state) {
    for (const PuzzleRule& rule : Rules()) {
        if (Fits(rule, type, state)) {
            return &rule;
        }
    }
    return nullptr;
}

std::string FilterLayerName(std::string_view type, std::string_view word) {
    return SF_splitLeft(type, word);
}

// Equal counts are needed first. An "ordered" goal needs the same names in the same places. Any
// other goal checks that each of the piece's layers appears somewhere in the goal, so {red, blue}
// matches {blue, red} only when the goal is not ordered.
bool LayersMatch(const PuzzlePieceMemento& piece, const PuzzlePieceMemento& goal) {
    const auto& mine = piece.m_ptrLayers;
    const auto& wanted = goal.m_ptrLayers;
    if (mine.size() != wanted.size()) {
        return false;
    }
    if (EqualsNoCase(goal.m_strSubType, "ordered")) {
        return std::equal(mine.begin(), mine.end(), wanted.begin(),
                          [](const variable& a, const variable& b) {
                              return EqualsNoCase(a.m_strName, b.m_strName);
                          });
    }
    return std::all_of(mine.begin(), mine.end(),
                       [&](const variable& layer) { return HasLayerNamed(goal, layer.m_strName); });
}

}  // namespace quibbo
