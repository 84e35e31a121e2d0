#include "object/object_settings.h"

#include "base/diagnostics.h"
#include "base/vb_text.h"
#include "content/text_files.h"

namespace quibbo {

ObjectSettings ObjectSettings::Parse(const std::string& text) {
    ObjectSettings settings;
    for (const auto& word : SplitNonEmpty(TrimBlanks(text), " ")) {
        const auto pieces = SplitNonEmpty(word, "_");
        if (pieces.empty()) {
            continue;
        }
        const std::string& key = pieces[0];
        const std::string value = pieces.size() > 1 ? pieces[1] : std::string();
        if (EqualsNoCase(key, "visible")) {
            settings.visibleGiven = true;
            if (EqualsNoCase(value, "on") || EqualsNoCase(value, "off")) {
                settings.visible = EqualsNoCase(value, "on");
            }
        } else if (EqualsNoCase(key, "state")) {
            settings.state = value;
        } else if (EqualsNoCase(key, "runstate")) {
            settings.runstate = value;
        } else if (EqualsNoCase(key, "xpos") || EqualsNoCase(key, "ypos") ||
                   EqualsNoCase(key, "depth")) {
            const auto number = ParseInt16Rounded(value);
            if (!number) {
                ReportProblemOnce("setting " + word, "the setting \"" + word +
                                                         "\" has no number; it is ignored");
                continue;
            }
            auto& field = EqualsNoCase(key, "xpos")   ? settings.xpos
                          : EqualsNoCase(key, "ypos") ? settings.ypos
                                                      : settings.depth;
            field = number;
        }
    }
    return settings;
}

void ApplySettings(IGameObject& target, const std::string& text) {
    const ObjectSettings settings = ObjectSettings::Parse(text);
    if (settings.visible) {
        target.SetVisible(*settings.visible);
    }
    if (settings.xpos) {
        target.Setxpos(*settings.xpos);
    }
    if (settings.ypos) {
        target.Setypos(*settings.ypos);
    }
    target.ProcessState(settings.state.empty() ? "default" : settings.state);
    if (!settings.runstate.empty()) {
        SendMessage(target, "runstate_" + settings.runstate, nullptr);
    }
    if (!settings.visibleGiven) {
        target.SetVisible(true);
    }
}

}  // namespace quibbo
