// The walk over objects: the files each names, its states, picture and children.

#include "checker/content_checker_walk.h"

#include <array>

#include "base/global_variables.h"
#include "base/string_functions.h"
#include "base/vb_text.h"
#include "content/content_reader.h"
#include "content/text_files.h"
#include "object/game_object.h"
#include "object/global_objects.h"
#include "object/global_sound_states.h"
#include "object/object_factory.h"
#include "object/path_placeholders.h"
#include "object/state_file.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_object.h"
#include "types/game_object_wrapper.h"

namespace quibbo {
namespace {

// Every line of a content file; none when it is missing (loading has said so).
std::vector<std::string> ReadLines(const std::string& contentPath) {
    std::vector<std::string> lines;
    if (auto reader = ContentReader::OpenIfExists(g_strAppPath + contentPath)) {
        while (!reader->AtEnd()) {
            lines.push_back(reader->ReadLine());
        }
    }
    return lines;
}

// The plain object that holds the states, sounds and scripts of any object type.
GameObject* PlainObject(IGameObject& object) {
    if (auto* plain = dynamic_cast<GameObject*>(&object)) {
        return plain;
    }
    auto* wrapper = dynamic_cast<GameObjectWrapper*>(&object);
    return wrapper ? &wrapper->inner() : nullptr;
}

// As the object's own loading resolves the lines of its files; sound and
// picture lines may also name the object by "<objectname>" and "<rootobjectname>".
std::string ResolveForObject(IGameObject& object, const std::string& word) {
    const std::string name = object.ObjectName();
    return SF_replace(object.LoadCurrentDirectory(SF_replace(word, "<objectname>", name)),
                      "<rootobjectname>", RootObjectNameOf(name));
}

}  // namespace

std::string RootObjectNameOf(const std::string& name) {
    return SF_remove(SF_remove(SF_remove(name, "tool"), "cursor"), "object");
}

void TitleWalk::NoteRegistryMentions() {
    const Resolver asWritten = [](const std::string& path) { return path; };
    const Resolver registry = [](const std::string& path) { return ResolveRegistryPath(path); };
    std::set<std::string> visited;
    for (const char* list : {kScreenListFile, kGlobalObjectsFile, kHotspotObjectsFile}) {
        NoteMentions(list, asWritten, 0, visited);
    }
    NoteMentions(kGlobalSoundsFile, registry, 0, visited);
    NoteMentions(kGlobalPicturesFile, registry, 0, visited);
    // One step further: the "subscript" lines of the global scripts.
    NoteMentions(kGlobalScriptsFile, registry, 1, visited);
}

void TitleWalk::NoteMentions(const std::string& file, const Resolver& resolve, int follow,
                             std::set<std::string>& visited) {
    if (IsNothing(file) || !visited.insert(FoldCase(file)).second) {
        return;
    }
    auto reader = ContentReader::OpenIfExists(g_strAppPath + file);
    if (!reader) {
        return;
    }
    while (!reader->AtEnd()) {
        const std::string line = reader->ReadLine();
        const ContentPlace here = m_findings.Place(file, reader->LineNumber());
        for (const std::string& word : SplitNonEmpty(line, " ")) {
            if (word.find('\\') == std::string::npos) {
                continue;  // paths hold a backslash; names and numbers do not
            }
            const std::string path = resolve(word);
            m_findings.NoteMention(path, here);
            m_findings.NoteMention(WavToWma(path), here);  // the file a ".wav" name plays
            if (follow > 0 && EndsWithNoCase(path, ".txt") && FileExists(g_strAppPath + path)) {
                NoteMentions(path, resolve, follow - 1, visited);
            }
        }
    }
}

void TitleWalk::WalkGlobalObjects(const std::string& listFile) {
    for (const std::string& line : ReadLines(listFile)) {
        const auto header = ReadLines(line);
        if (header.size() >= 2) {
            WalkObject(line, FindGlobalObject(header[1]));
        }
    }
}

void TitleWalk::WalkObject(const std::string& headerPath, const GameObjectPtr& object) {
    GameObject* plain = object ? PlainObject(*object) : nullptr;
    if (!plain || !m_walkedHeaders.insert(FoldCase(headerPath)).second) {
        return;
    }
    m_findings.SetContext(m_findings.Place(headerPath));
    const std::string directory = ObjectDirectory(headerPath);
    const Resolver inHeader = [&](const std::string& path) {
        return ResolvePathPlaceholders(directory, path);
    };
    const Resolver inObject = [&](const std::string& word) {
        return ResolveForObject(*object, word);
    };
    std::set<std::string> visited;
    NoteMentions(headerPath, inHeader, 0, visited);
    const auto header = ReadLines(headerPath);
    if (header.size() < 9) {
        return;
    }
    // Two steps on from the data file: frames and script texts, with the
    // region and subscript files they name.
    const std::string dataPath = inHeader(header[6]);
    NoteMentions(dataPath, inObject, 2, visited);
    const auto data = ReadLines(dataPath);
    const auto named = [&](std::size_t line) {
        return line < data.size() ? object->LoadCurrentDirectory(data[line])
                                  : std::string("nothing");
    };
    // Names in a file that is missing are unknown as a matter of course: that file is the problem.
    const auto missing = [&](std::size_t line) {
        return !IsNothing(named(line)) && !FileExists(g_strAppPath + named(line));
    };
    CheckStates(named(0), *object, *plain, {!missing(2), !missing(1), !missing(3)});
    CheckPicture(named(1), *plain);
    CheckObjectSounds(named(2), *plain);
    for (const auto& entry : plain->ScriptStates()) {
        m_scripts.push_back({entry.item, object->ObjectName(), object->ObjectType()});
    }
    // Parts an object makes only when it runs (an arcade game's cells) are
    // made now, so that the problems of their files are reported here too.
    object->Verify();
    const std::string childrenPath = inHeader(header[7]);
    NoteMentions(childrenPath, inObject, 0, visited);
    CheckChildren(childrenPath, *object);
    CheckPuzzleFiles(*object);
}

// Loading read the puzzle file of one setting only; both must be sound.
void TitleWalk::CheckPuzzleFiles(IGameObject& object) {
    auto* puzzle = dynamic_cast<PuzzleObject*>(&object);
    if (!puzzle) {
        return;
    }
    for (const bool easy : {false, true}) {
        const std::string path = puzzle->PuzzleFilePath(easy);
        if (!path.empty()) {
            LoadPuzzleFile(g_strAppPath + path);
        }
    }
}

void TitleWalk::CheckStates(const std::string& statePath, IGameObject& object, GameObject& plain,
                            const std::array<bool, 3>& partsRead) {
    auto reader =
        IsNothing(statePath) ? std::nullopt : ContentReader::OpenIfExists(g_strAppPath + statePath);
    if (!reader) {
        return;
    }
    const std::string owner = object.ObjectName();
    ForEachStateRecord(*reader, [&](const StateRecord& record) {
        const std::string& sound = record.Sound();
        const std::string& animation = record.Animation();
        const std::string& script = record.Script();
        const struct {
            const std::string& value;
            const char* what;
            bool known;
        } references[] = {
            {sound, "sound",
             EqualsNoCase(sound, "unchanged") || object.QuerySoundState(sound) != nullptr},
            {animation, "animation",
             EqualsNoCase(animation, "unchanged") || EqualsNoCase(animation, "terminate") ||
                 object.QueryAnimationState(animation) != nullptr},
            {script, "script", plain.ScriptStates().Contains(script)},
        };
        for (int i = 0; i < 3; ++i) {
            const auto& reference = references[i];
            if (partsRead[i] && !reference.known && !IsNothing(reference.value)) {
                m_findings.Add(m_findings.Place(statePath, record.nameLine + 1 + i),
                               "the state \"" + record.Name() + "\" names the " + reference.what +
                                   " \"" + reference.value + "\", which \"" + owner +
                                   "\" does not have");
            }
        }
    });
}

void TitleWalk::CheckPicture(const std::string& animationPath, GameObject& plain) {
    // Loading keeps the "globalpicture_" name when the registry lacks it, and says nothing.
    constexpr std::string_view kGlobalPicture = "globalpicture_";
    const std::string picture = plain.PictureName();
    if (!IsNothing(animationPath) && ContainsNoCase(picture, kGlobalPicture)) {
        m_findings.Add(m_findings.Place(animationPath, 1),
                       "there is no global picture \"" + SF_remove(picture, kGlobalPicture) + "\"");
    }
}

void TitleWalk::CheckChildren(const std::string& childrenPath, IGameObject& parent) {
    auto reader = IsNothing(childrenPath)
                      ? std::nullopt
                      : ContentReader::OpenIfExists(g_strAppPath + childrenPath);
    if (!reader) {
        return;
    }
    std::set<std::string, LessNoCase> names;
    while (!reader->AtEnd()) {
        const std::string line(TrimBlanks(reader->ReadLine()));
        const ContentPlace here = m_findings.Place(childrenPath, reader->LineNumber());
        const auto words = SplitNonEmpty(line, " ");
        if (words.empty()) {
            continue;
        }
        std::string header;
        std::string name;
        if (ContainsNoCase(line, "GlobalObject")) {
            const auto pieces = SplitNonEmpty(words[0], "_");
            const GameObjectPtr global = pieces.size() > 1 ? FindGlobalObject(pieces[1]) : nullptr;
            if (!global) {
                continue;  // loading has said so
            }
            name = global->ObjectName();
        } else {
            header = parent.LoadCurrentDirectory(words[0]);
            const auto lines = ReadLines(header);
            if (lines.size() < 9 || !MakeObjectOfType(lines[0])) {
                continue;  // it made no object, and loading has said why
            }
            name = lines[1];
        }
        // The parent refuses a second child of a name, without a word.
        if (!names.insert(name).second) {
            m_findings.Add(here, "a second child named \"" + name +
                                     "\" is left out: the children of one object need names of "
                                     "their own");
        } else if (!header.empty()) {
            WalkObject(header, parent.Children().Get(name));
        }
    }
}

}  // namespace quibbo
