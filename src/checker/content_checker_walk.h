#pragma once
// The content checker's walk over a title the engine has loaded: object by
// object, from the header each was made from, it notes which files the title
// names where, and makes the checks loading does not make (names a state
// refers to, children of one name, global pictures, sounds that do not
// decode, messages naming screens that are not listed).

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "checker/content_checker_findings.h"
#include "object/i_game_object.h"

namespace quibbo {

class GameObject;
class ScriptState;

// The files the game reads at start-up, as content paths.
inline constexpr const char* kScreenListFile = "\\Info\\screens.txt";
inline constexpr const char* kGlobalObjectsFile = "\\Info\\globalgameobjects.txt";
inline constexpr const char* kHotspotObjectsFile = "\\Info\\globalHotspotobjects.txt";
inline constexpr const char* kGlobalSoundsFile = "\\Info\\globalsoundstates.txt";
inline constexpr const char* kGlobalScriptsFile = "\\Info\\globalscriptstates.txt";
inline constexpr const char* kGlobalPicturesFile = "\\Info\\globalpictures.txt";
inline constexpr const char* kStartUpCharacterFile = "\\Info\\derurizez\\patientobj.txt";

// The name an object's files know it by: "scalpeltool" and "scalpelcursor" give "scalpel".
std::string RootObjectNameOf(const std::string& name);

class TitleWalk {
public:
    explicit TitleWalk(CheckerFindings& findings) : m_findings(findings) {}

    // The paths that screens.txt and the registry files name.
    void NoteRegistryMentions();
    // Each object of a registry list file (a header path a line), as the registry holds it.
    void WalkGlobalObjects(const std::string& listFile);
    // The object made from this header (a content path), and the objects below it.
    void WalkObject(const std::string& headerPath, const GameObjectPtr& object);
    // The global sounds and the background music.
    void CheckGlobalSounds();
    // Messages sent by the scripts seen so far that name a screen the list lacks.
    void CheckScreenNames(const std::function<bool(const std::string&)>& screenListed);

private:
    using Resolver = std::function<std::string(const std::string&)>;
    // A script, and the object whose placeholders its messages take (none for
    // a global script seen only in the registry).
    struct ScriptUse {
        std::shared_ptr<ScriptState> script;
        std::string objectName;
        std::string objectType;
    };

    void NoteMentions(const std::string& file, const Resolver& resolve, int follow,
                      std::set<std::string>& visited);
    // `partsRead`: whether the sound, animation and script files could be read.
    void CheckStates(const std::string& statePath, IGameObject& object, GameObject& plain,
                     const std::array<bool, 3>& partsRead);
    void CheckPicture(const std::string& animationPath, GameObject& plain);
    void CheckObjectSounds(const std::string& soundPath, GameObject& plain);
    void CheckChildren(const std::string& childrenPath, IGameObject& parent);
    void CheckPuzzleFiles(IGameObject& object);
    // Decodes the file once; a problem is reported at `where`.
    void CheckSoundFile(const std::string& fullPath, const ContentPlace& where);
    void CheckScript(const ScriptUse& use,
                     const std::function<bool(const std::string&)>& screenListed);

    CheckerFindings& m_findings;
    std::set<std::string> m_walkedHeaders;                        // folded
    std::map<std::string, std::optional<std::string>> m_decoded;  // folded path: its fault
    std::vector<ScriptUse> m_scripts;
};

}  // namespace quibbo
