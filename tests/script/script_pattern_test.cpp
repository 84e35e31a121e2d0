#include <gtest/gtest.h>

#include "script/script_pattern.h"

namespace quibbo {
namespace {

TEST(ScriptPatternTest, MatchesActionsAsConditionsDo) {
    const struct {
        const char* action;
        const char* pattern;
        bool holds;
    } cases[] = {
        // No star: the whole action, ignoring case.
        {"handmouseclick", "handmouseclick", true},
        {"handmouseclick", "HandMouseClick", true},
        {"headhandmouseclick", "mouseclick", false},
        // A leading star: the first occurrence of the rest ends the action.
        {"headhandmouseclick", "*mouseclick", true},
        {"headhandmouseclick", "*click", true},
        {"headhandMOUSECLICK", "*click", true},
        {"handmouseclicknot", "*not", true},
        {"handmouseclicknot", "*mouseclick", false},
        {"clickheadclick", "*click", false},  // only the first click counts
        {"click", "*click", true},
        // A later star: the action begins with the rest.
        {"handmouseover", "hand*", true},
        {"handmouseclicknot", "hand*", true},
        {"scalpelmouseclick", "hand*", false},
        {"hand", "hand*", true},
        // The star is no wildcard: it is dropped and the rest, "handclick", begins the action.
        {"handmouseclick", "hand*click", false},
        {"handclickover", "hand*click", true},
        {"xhandmouseclick", "hand*", false},
        // A lone star: any action but the empty one.
        {"nothing", "*", true},
        {"", "*", false},
        // Only the first star is special.
        {"a*b", "a**b", true},
        {"ab", "a**b", false},
        {"nothing", "nothing", true},
        {"nothing", "*mouseclick", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScriptPattern(c.pattern).Matches(c.action), c.holds)
            << "action " << c.action << ", pattern " << c.pattern;
    }
}

}  // namespace
}  // namespace quibbo
