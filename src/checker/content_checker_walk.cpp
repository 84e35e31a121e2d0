// The walk over objects: their states, pictures, frames and children.

#include "checker/content_checker_walk.h"

#include <array>

#include "base/global_variables.h"
#include "base/string_functions.h"
#include "base/vb_text.h"
#include "content/content_reader.h"
#include "content/text_files.h"
#include "gfx/surface.h"
#include "object/frames_file.h"
#include "object/game_object.h"
#include "object/global_objects.h"
#include "object/object_factory.h"
#include "object/path_placeholders.h"
#include "object/state_file.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_object.h"
#include "types/game_object_wrapper.h"

namespace quibbo {
namespace {

// The plain object that holds the states, sounds and scripts of any object type.
GameObject* PlainObject(IGameObject& object) {
    // A wrapper holds its plain object inside; any other type yields null, and WalkObject then
    // skips the object.
    if (auto* plain = dynamic_cast<GameObject*>(&object)) {
        return plain;
    }
    auto* wrapper = dynamic_cast<GameObjectWrapper*>(&object);
    return wrapper ? &wrapper->inner() : nullptr;
}

// One axis of a frame's rectangle against its picture: where it goes beyond,
// as the record's line and what to say; none when it fits.
struct Overhang {
    // The index of the frame record's field to blame, which LineOf turns into a file line.
    int index;
    std::string text;
};

std::optional<Overhang> FindOverhang(const char* axis, std::int32_t start, std::int32_t size,
                                     int pictureSize, int startIndex, int sizeIndex) {
    const std::string extent = std::to_string(pictureSize) + " pixels";
    // The start is checked first, and when it is outside the size is not looked at; with width 64,
    // x 60 and width 8 the start fits, but 60+8=68 exceeds 64, so the width's field is blamed.
    if (start < 0 || start >= pictureSize) {
        return Overhang{startIndex, std::string("starts at ") + axis + " " + std::to_string(start) +
                                        ", outside its picture (" + extent + ")"};
    }
    // Widened to long long so that start plus size cannot overflow 32 bits.
    if (static_cast<long long>(start) + size > pictureSize) {
        return Overhang{sizeIndex, std::string("reaches ") + axis + " " +
                                       std::to_string(static_cast<long long>(start) + size) +
                                       ", beyond its picture (" + extent + ")"};
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> ReadContentLines(const std::string& contentPath) {
    std::vector<std::string> lines;
    // A missing file gives an empty list; content paths are joined to g_strAppPath.
    if (auto reader = ContentReader::OpenIfExists(g_strAppPath + contentPath)) {
        while (!reader->AtEnd()) {
            lines.push_back(reader->ReadLine());
        }
    }
    return lines;
}

void TitleWalk::WalkGlobalObjects(const std::string& listFile) {
    // Each line of the list is a header path, and the header's second line is the name looked up
    // among the loaded global objects.
    for (const std::string& line : ReadContentLines(listFile)) {
        const auto header = ReadContentLines(line);
        if (header.size() >= 2) {
            WalkObject(line, FindGlobalObject(header[1]));
        }
    }
}

void TitleWalk::WalkObject(const std::string& headerPath, const GameObjectPtr& object) {
    GameObject* plain = object ? PlainObject(*object) : nullptr;
    // Headers are remembered case-folded, so one reached twice, as a global object or as a shared
    // child file, is walked once; this also ends the recursion through CheckChildren.
    if (!plain || !m_walkedHeaders.insert(FoldCase(headerPath)).second) {
        return;
    }
    // Placeless engine complaints from here on go to this header.
    m_findings.SetContext(m_findings.Place(headerPath));
    const std::string directory = ObjectDirectory(headerPath);
    const auto header = ReadContentLines(headerPath);
    // A header shorter than the settings line cannot be indexed below, so the object is skipped.
    if (header.size() < kHeaderSettingsLine) {
        return;
    }
    const auto data =
        ReadContentLines(ResolvePathPlaceholders(directory, header[kHeaderDataLine - 1]));
    const auto named = [&](std::size_t line) {
        return line < data.size() ? object->LoadCurrentDirectory(data[line])
                                  : std::string("nothing");
    };
    // Only a part that names a file which does not exist counts as missing; "nothing" does not.
    // Checks against a missing part are skipped, since the object lacks all that the file would
    // have given.
    const auto missing = [&](std::size_t line) {
        return !IsNothing(named(line)) && !FileExists(g_strAppPath + named(line));
    };
    // The flags follow the order of CheckStates' references: sound, animation, script.
    CheckStates(named(0), *object, *plain, {!missing(2), !missing(1), !missing(3)});
    CheckPicture(named(1), *plain);
    CheckFrames(named(1), *object, *plain);
    CheckObjectSounds(named(2), *plain);
    // Each script is queued with its object for CheckScripts, along with whether the state and
    // sound files were read.
    for (const auto& entry : plain->ScriptStates()) {
        m_scripts.push_back({entry.item, object, plain, !missing(0), !missing(2)});
    }
    // Parts an object makes only when it runs (an arcade game's cells) are
    // made now, so that the problems of their files are reported here too.
    object->Verify();
    CheckChildren(ResolvePathPlaceholders(directory, header[kHeaderChildrenLine - 1]), *object);
    CheckPuzzleFiles(*object);
}

// Loading read the puzzle file of one setting only; both must be sound.
void TitleWalk::CheckPuzzleFiles(IGameObject& object) {
    auto* puzzle = dynamic_cast<PuzzleObject*>(&object);
    if (!puzzle) {
        return;
    }
    // Both the hard and the easy setting are loaded; an empty path means that setting has no file.
    for (const bool easy : {false, true}) {
        const std::string path = puzzle->PuzzleFilePath(easy);
        if (!path.empty()) {
            LoadPuzzleFile(g_strAppPath + path);
        }
    }
}

void TitleWalk::CheckStates(const std::string& statePath, IGameObject& object, GameObject& plain,
                            const std::array<bool, 3>& partsRead) {
    // A state file that is "nothing" or absent leaves nothing to check.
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
            // A reference is reported only when its part was read, the object lacks it, and it is
            // not "nothing"; "unchanged" and, for animations, "terminate" count as known.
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
    // Only an object with an animation file gets this finding, placed at that file's first line.
    if (!IsNothing(animationPath) && ContainsNoCase(picture, kGlobalPicture)) {
        m_findings.Add(m_findings.Place(animationPath, 1),
                       "there is no global picture \"" + SF_remove(picture, kGlobalPicture) + "\"");
    }
}

void TitleWalk::CheckFrames(const std::string& animationPath, IGameObject& object,
                            GameObject& plain) {
    const auto& picture = plain.PictureSurface();
    const auto animation =
        IsNothing(animationPath) ? std::vector<std::string>() : ReadContentLines(animationPath);
    // The animation file's second line names the frames file relative to the object's directory;
    // without a loaded picture there is nothing to measure against.
    if (!picture || animation.size() < 2 || IsNothing(object.LoadCurrentDirectory(animation[1]))) {
        return;
    }
    auto reader =
        ContentReader::OpenIfExists(g_strAppPath + object.LoadCurrentDirectory(animation[1]));
    if (!reader) {
        return;
    }
    const Rect bounds = picture->Bounds();
    ForEachFrameRecord(*reader, [&](const FrameRecord& record) {
        const auto frame = ParseFrameRecord(record, *reader);
        if (!frame || frame->IsVirt) {
            return;  // a virtual frame is drawn from a single pixel, not from the picture
        }
        // x and y are checked apart, so one frame can give two findings.
        for (const auto& overhang :
             {FindOverhang("x", frame->textureX, frame->width, bounds.Width(), kFrameTextureXIndex,
                           kFrameWidthIndex),
              FindOverhang("y", frame->textureY, frame->height, bounds.Height(),
                           kFrameTextureYIndex, kFrameHeightIndex)}) {
            if (overhang) {
                // LineOf turns the blamed field's index into its line, so the finding points at
                // the offending number.
                m_findings.Add(m_findings.Place(reader->path(), record.LineOf(overhang->index)),
                               "the frame \"" + record.name + "\" " + overhang->text);
            }
        }
    });
}

void TitleWalk::CheckChildren(const std::string& childrenPath, IGameObject& parent) {
    auto reader = IsNothing(childrenPath)
                      ? std::nullopt
                      : ContentReader::OpenIfExists(g_strAppPath + childrenPath);
    if (!reader) {
        return;
    }
    // Names compare without case, so "Door" and "door" count as the same child.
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
        // The global object's name is the second underscore-separated piece of the first word;
        // such a child keeps an empty header, so it is not walked here.
        if (ContainsNoCase(line, "GlobalObject")) {
            const auto pieces = SplitNonEmpty(words[0], "_");
            const GameObjectPtr global = pieces.size() > 1 ? FindGlobalObject(pieces[1]) : nullptr;
            if (!global) {
                continue;  // loading has said so
            }
            name = global->ObjectName();
        } else {
            header = parent.LoadCurrentDirectory(words[0]);
            const auto lines = ReadContentLines(header);
            // A header needs at least nine lines and a type on its first line that makes an
            // object; its second line is the child's name.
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
            // The child is fetched from the parent by name, so the walk checks the object the
            // parent actually kept.
            WalkObject(header, parent.Children().Get(name));
        }
    }
}

}  // namespace quibbo
