/*
 * Reads settings words and puts them to work in two stages. Parse only reads: it splits the text
 * into blank-separated words, splits each word at "_" into a key and a value, and collects fields
 * and problem messages. ApplySettings reports those problems at the line being read, then changes
 * the target in a fixed order: visibility, positions, state, run-state, and finally a forced
 * visible when no "visible" word was given.
 */
#include "object/object_settings.h"

#include "base/vb_text.h"
#include "content/reading_place.h"
#include "content/text_files.h"

namespace quibbo {
namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

ObjectSettings ObjectSettings::Parse(const std::string& text, FirstWord first) {
    ObjectSettings settings;
    const auto words = SplitNonEmpty(TrimBlanks(text), " ");
    // With NamesTheObject, the first word (the child's header path) is skipped.
    for (std::size_t i = first == FirstWord::NamesTheObject ? 1 : 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const auto pieces = SplitNonEmpty(word, "_");
        // The kNoSettings word is passed over silently, so engine-made objects given "unused" end
        // up with no settings and no problems.
        if (pieces.empty() || EqualsNoCase(word, kNoSettings)) {
            continue;
        }
        const std::string& key = pieces[0];
        // Only the second piece is the value; any later pieces are ignored. A word with no "_" has
        // an empty value.
        const std::string value = pieces.size() > 1 ? pieces[1] : std::string();
        if (EqualsNoCase(key, "visible")) {
            // Set even for a bad value. "visible_maybe" is reported, and the object keeps its
            // current visibility rather than being made visible at the end.
            settings.visibleGiven = true;
            if (EqualsNoCase(value, "on") || EqualsNoCase(value, "off")) {
                settings.visible = EqualsNoCase(value, "on");
            } else {
                settings.problems.push_back("the setting " + Quoted(word) +
                                            " is neither visible_on nor visible_off; the "
                                            "object keeps its visibility");
            }
        } else if (EqualsNoCase(key, "state") || EqualsNoCase(key, "runstate")) {
            if (value.empty()) {
                settings.problems.push_back("the setting " + Quoted(word) + " names no state");
            }
            (EqualsNoCase(key, "state") ? settings.state : settings.runstate) = value;
        } else if (EqualsNoCase(key, "xpos") || EqualsNoCase(key, "ypos") ||
                   EqualsNoCase(key, "depth")) {
            // Numbers here are rounded, while header numbers in the factory use the floor.
            const auto number = ParseInt16Rounded(value);
            if (!number) {
                settings.problems.push_back("the setting " + Quoted(word) +
                                            " has no number; it is ignored");
                continue;
            }
            auto& field = EqualsNoCase(key, "xpos")   ? settings.xpos
                          : EqualsNoCase(key, "ypos") ? settings.ypos
                                                      : settings.depth;
            field = number;
        } else {
            settings.problems.push_back("the setting " + Quoted(word) +
                                        " is none the game knows (visible, state, runstate, "
                                        "xpos, ypos, depth); it is ignored");
        }
    }
    return settings;
}

void ApplySettings(IGameObject& target, const std::string& text, FirstWord first) {
    const ObjectSettings settings = ObjectSettings::Parse(text, first);
    for (const std::string& problem : settings.problems) {
        ReportAtReadingPlace(problem);
    }
    // A state the target lacks is reported, but it is still processed or sent below.
    for (const std::string* state : {&settings.state, &settings.runstate}) {
        if (!state->empty() && !target.QueryObjState(*state)) {
            ReportAtReadingPlace(Quoted(target.ObjectName()) + " has no state " + Quoted(*state));
        }
    }
    // Visibility and positions are set before the state is processed, so the state starts on an
    // object already placed.
    if (settings.visible) {
        target.SetVisible(*settings.visible);
    }
    if (settings.xpos) {
        target.Setxpos(*settings.xpos);
    }
    if (settings.ypos) {
        target.Setypos(*settings.ypos);
    }
    // A state is always processed; without a "state" word it is "default".
    target.ProcessState(settings.state.empty() ? "default" : settings.state);
    if (!settings.runstate.empty()) {
        // The run-state reaches the object as the message "runstate_" plus its name, after the
        // state.
        SendMessage(target, "runstate_" + settings.runstate, nullptr);
    }
    // Objects become visible unless a "visible" word, good or bad, was given.
    if (!settings.visibleGiven) {
        target.SetVisible(true);
    }
}

}  // namespace quibbo
