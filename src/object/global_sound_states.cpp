/*
 * Fills the global sound registry. ForEachSoundRecord passes each record of the list to
 * AddGlobalSound, which reports and skips an empty or taken name. Otherwise it makes a sound state
 * from the record and its resolved path. FindGlobalSoundState serves lookups.
 */
#include "object/global_sound_states.h"

#include "base/diagnostics.h"
#include "base/global_variables.h"
#include "base/string_functions.h"

namespace quibbo {

KeyedList<std::shared_ptr<SoundState>> g_cGlobalSoundStates;

namespace {

void AddGlobalSound(const SoundRecord& record, const PathResolver& resolvePath) {
    const std::string& name = record.lines[0];
    // Checked before the duplicate test, so an empty name is reported as nameless and never filed.
    if (name.empty()) {
        ReportContentProblem(record.file, record.firstLine, "a global sound needs a name");
    } else if (g_cGlobalSoundStates.Contains(name)) {
        ReportContentProblem(record.file, record.firstLine,
                             "the global sound \"" + name + "\" is already defined");
    } else {
        g_cGlobalSoundStates.Add(name,
                                 MakeSoundState(record, resolvePath(record.lines[1]), nullptr));
    }
}

}  // namespace

void LoadGlobalSoundStates(const PathResolver& resolvePath, const std::function<void()>& tick) {
    ForEachSoundRecord(g_strAppPath + "\\Info\\globalsoundstates.txt",
                       [&](const SoundRecord& record) {
                           AddGlobalSound(record, resolvePath);
                           // Ticks for every record, rejected ones included.
                           if (tick) {
                               tick();
                           }
                       });
}

std::shared_ptr<SoundState> FindGlobalSoundState(std::string_view name) {
    return g_cGlobalSoundStates.Get(name);
}

std::string WavToWma(std::string_view path) {
    // For example, sounds/door.wav becomes sounds/door.wma.
    return SF_replace(path, ".wav", ".wma");
}

}  // namespace quibbo
