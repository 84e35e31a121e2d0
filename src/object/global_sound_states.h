#pragma once
// The global sound states: sounds any object may play by name, each with a
// player of its own, so they sound beside any object's sound.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/keyed_list.h"
#include "object/sound_file.h"
#include "object/sound_state.h"

namespace quibbo {

extern KeyedList<std::shared_ptr<SoundState>> g_cGlobalSoundStates;

// Reads `\Info\globalsoundstates.txt` (install folder in front) into the
// registry: records of a name, a sound file path, a loop word and an unused
// line. `resolvePath` resolves a path's placeholders against the path's own
// directory (ResolvePathPlaceholders with ObjectDirectory); `tick` is called
// once per record, for the progress window. A name taken twice is reported and
// the later record left out.
void LoadGlobalSoundStates(const PathResolver& resolvePath, const std::function<void()>& tick = {});

// The first global sound state of that name, ignoring case, or none.
std::shared_ptr<SoundState> FindGlobalSoundState(std::string_view name);

// The path with its first ".wav" (ignoring case) made ".wma": content names
// sound files ".wav" and plays their WMA twins.
std::string WavToWma(std::string_view path);

}  // namespace quibbo
