#pragma once
// Sound files: records of four lines (a name, a sound file path, a loop word,
// options), read from an object's sound file by LoadObject and from the global
// sound file at start-up.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/keyed_list.h"
#include "object/dshow_obj.h"
#include "object/sound_state.h"

namespace quibbo {

struct SoundRecord {
    std::array<std::string, 4> lines;
    int firstLine = 0;  // the number of lines[0] in its file, from 1
    std::string file;   // the file as problems name it
};

// Calls `take` with each whole record, in file order. A missing file shows the
// text-file opener's message and gives no records; a record cut short by the
// end of the file is reported and left out (blank lines at the end are not a record).
void ForEachSoundRecord(const std::string& fileName,
                        const std::function<void(const SoundRecord&)>& take);

// Resolves the placeholders of a content path (LoadCurrentDirectory for an
// object; ResolvePathPlaceholders against the path's own directory for the registry).
using PathResolver = std::function<std::string(const std::string&)>;

// The state a record describes, playing `resolvedPath` (a content path):
// through `ownerPlayer`, or, without one, as a global sound with a player of
// its own. A missing file is reported; the state is kept all the same.
std::shared_ptr<SoundState> MakeSoundState(const SoundRecord& record,
                                           const std::string& resolvedPath,
                                           std::shared_ptr<DShowObj> ownerPlayer);

// Reads an object's sound file (`fileName`: the install folder path in front)
// into `soundStates`. `player` becomes the object's new player, made even when
// the file holds no records; the object's own states play through it. Records
// naming a global sound ("globalsound_" in line 1 or 2) share the registry's
// state; a name taken twice is reported and the later record left out.
void LoadSoundFile(const std::string& fileName, std::string_view objectName,
                   const PathResolver& loadCurrentDirectory, std::shared_ptr<DShowObj>& player,
                   KeyedList<std::shared_ptr<SoundState>>& soundStates);

}  // namespace quibbo
