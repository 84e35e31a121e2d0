/*
 * Reads sound files of four-line records. ForEachSoundRecord splits a file into records and
 * reports a short final record. LoadSoundFile decides for each record whether it names a global
 * sound, which is shared from the registry, or a file of the object's own. Each resulting state is
 * filed under a unique key, and the object's own files play through one new player. MakeSoundState
 * builds a state for a file, owned when given a player and global otherwise.
 */
#include "object/sound_file.h"

#include "base/diagnostics.h"
#include "base/global_variables.h"
#include "base/string_functions.h"
#include "base/vb_text.h"
#include "content/text_files.h"
#include "object/global_sound_states.h"

namespace quibbo {
namespace {

constexpr std::string_view kGlobalSoundWord = "globalsound_";
constexpr std::string_view kObjectNamePlaceholder = "<objectname>";

// Only the first `count` lines are checked; lines left over from the previous record in the reused
// array are not looked at.
bool OnlyBlank(const std::array<std::string, 4>& lines, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (!TrimBlanks(lines[i]).empty()) {
            return false;
        }
    }
    return true;
}

// A word of the options whose first "_"-piece is "load" preloads the file.
bool AsksToPreload(const std::string& options) {
    for (const std::string& word : SplitNonEmpty(options, " ")) {
        const auto pieces = SplitNonEmpty(word, "_");
        if (!pieces.empty() && EqualsNoCase(pieces.front(), "load")) {
            return true;
        }
    }
    return false;
}

// The global sound a record refers to, or none (reported) when the registry lacks it.
std::shared_ptr<SoundState> GlobalSoundOf(const SoundRecord& record, int lineIndex) {
    // `lineIndex` is 0 or 1, whichever line held the word, so firstLine + lineIndex is that line's
    // number in the file.
    const std::string name = SF_remove(record.lines[lineIndex], kGlobalSoundWord);
    auto state = FindGlobalSoundState(name);
    if (!state) {
        ReportContentProblem(record.file, record.firstLine + lineIndex,
                             "there is no global sound \"" + name + "\"");
    }
    return state;
}

}  // namespace

std::shared_ptr<SoundState> MakeSoundState(const SoundRecord& record,
                                           const std::string& resolvedPath,
                                           std::shared_ptr<DShowObj> ownerPlayer) {
    // A null player marks a global sound. SetParent below then leaves the state unowned, so
    // Initialize gives it a player of its own.
    const bool isGlobal = ownerPlayer == nullptr;
    auto state = std::make_shared<SoundState>();
    state->SetName(record.lines[0]);
    state->SetParent(std::move(ownerPlayer));
    state->SetSound(g_strAppPath + resolvedPath);
    // Must follow SetParent, because Initialize chooses its path by whether the state is owned.
    state->Initialize(state->Sound(), isGlobal);
    if (!state->FileFound()) {
        ReportContentProblem(record.file, record.firstLine + 1,
                             "the sound file " + state->Sound() + " does not exist");
    }
    state->SetLoopState(record.lines[2]);
    return state;
}

void ForEachSoundRecord(const std::string& fileName,
                        const std::function<void(const SoundRecord&)>& take) {
    auto stream = OpenTextStream(fileName, IOMode::ForReading, false);
    if (!stream) {
        return;
    }
    SoundRecord record;
    record.file = stream->path();
    int lineNumber = 0;
    while (!stream->AtEndOfStream()) {
        // The record array is reused; each pass overwrites only the lines it reads.
        record.firstLine = lineNumber + 1;
        std::size_t count = 0;
        while (count < record.lines.size() && !stream->AtEndOfStream()) {
            record.lines[count++] = stream->ReadLine();
            ++lineNumber;
        }
        // For example, a ten-line file gives two records, and its last two lines are reported
        // unless both are blank.
        if (count == record.lines.size()) {
            take(record);
        } else if (!OnlyBlank(record.lines, count)) {
            ReportContentProblem(record.file, record.firstLine,
                                 "a sound record needs four lines; this one is cut short");
        }
    }
}

void LoadSoundFile(const std::string& fileName, std::string_view objectName,
                   const PathResolver& loadCurrentDirectory, std::shared_ptr<DShowObj>& player,
                   KeyedList<std::shared_ptr<SoundState>>& soundStates) {
    // The old player is replaced before reading starts, so the object gets a fresh player even
    // when the file is missing or empty.
    player = std::make_shared<DShowObj>();
    ForEachSoundRecord(fileName, [&](const SoundRecord& record) {
        // The name line is checked first. Only when the name holds no "globalsound_" is the path
        // line checked, which lets an object file a global sound under a name of its own.
        const bool globalByItsName = ContainsNoCase(record.lines[0], kGlobalSoundWord);
        const bool globalByLocalName =
            !globalByItsName && ContainsNoCase(record.lines[1], kGlobalSoundWord);
        std::shared_ptr<SoundState> global;
        if (globalByItsName || globalByLocalName) {
            global = GlobalSoundOf(record, globalByItsName ? 0 : 1);
            if (!global) {
                // A missing global has already been reported; the record is skipped.
                return;
            }
        }
        // A global sound is filed under its own name, unless the object gives it one.
        const std::string key = globalByItsName ? global->Name() : record.lines[0];
        if (key.empty()) {
            ReportContentProblem(record.file, record.firstLine, "a sound state needs a name");
            return;
        }
        // The first record with a key wins; later ones are reported and dropped.
        if (soundStates.Contains(key)) {
            ReportContentProblem(record.file, record.firstLine,
                                 "the sound state \"" + key + "\" is already defined");
            return;
        }
        if (global) {
            // The registry's own state object is filed, so both lists hold the same state.
            soundStates.Add(key, global);
            return;
        }
        // Placeholders are resolved first, then "<objectname>" is replaced with this object's
        // name.
        const std::string path =
            SF_replace(loadCurrentDirectory(record.lines[1]), kObjectNamePlaceholder, objectName);
        auto state = MakeSoundState(record, path, player);
        if (AsksToPreload(record.lines[3])) {
            state->LoadSound();
        }
        soundStates.Add(key, std::move(state));
    });
}

}  // namespace quibbo
