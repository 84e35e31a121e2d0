/*
 * Reads the global sound list once into g_cGlobalSoundStates, a name-keyed table of SoundState
 * objects that FindGlobalSoundState then looks up by name. Each record gives a name, a sound path
 * and a loop state. An empty or repeated name is reported and the record is skipped. A missing
 * sound file is reported, but the sound is still added. The optional tick callback runs once for
 * every record, whether it was added or skipped.
 */
#include "flow/global_sound_states.h"

#include "object/sound_file.h"
#include "shell/diagnostics.h"
#include "shell/global_variables.h"
#include "shell/string_functions.h"

namespace quibbo {

KeyedList<std::shared_ptr<SoundState>> g_cGlobalSoundStates;

void LoadGlobalSoundStates(const std::function<std::string(const std::string&)>& resolvePath,
                           const std::function<void()>& tick) {
    ForEachSoundRecord(g_strAppPath + "\\Info\\globalsoundstates.txt", [&](const SoundRecord& record) {
        const std::string& name = record.lines[0];
        if (name.empty()) {
            ReportContentProblem(record.file, record.firstLine, "a global sound needs a name");
        } else if (g_cGlobalSoundStates.Contains(name)) {
            ReportContentProblem(record.file, record.firstLine,
                                 "the global sound \"" + name + "\" is already defined");
        } else {
            auto state = std::make_shared<SoundState>();
            state->SetName(name);
            // resolvePath maps the record's path first, and the install folder is put in front of
            // the result.
            state->SetSound(g_strAppPath + resolvePath(record.lines[1]));
            state->Initialize(state->Sound(), true);
            // The problem is reported at the path line, firstLine + 1. The state is still stored,
            // so lookups by this name succeed.
            if (!state->FileFound()) {
                ReportContentProblem(record.file, record.firstLine + 1,
                                     "the sound file " + state->Sound() + " does not exist");
            }
            state->SetLoopState(record.lines[2]);
            g_cGlobalSoundStates.Add(name, std::move(state));
        }
        if (tick) {
            tick();
        }
    });
}

std::shared_ptr<SoundState> FindGlobalSoundState(std::string_view name) {
    return g_cGlobalSoundStates.Get(name);
}

std::string WavToWma(std::string_view path) {
    // Swaps the ".wav" in the path for ".wma", so "sounds\\ding.wav" becomes "sounds\\ding.wma".
    return SF_replace(path, ".wav", ".wma");
}

}  // namespace quibbo
