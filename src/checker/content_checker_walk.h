#pragma once
// The content checker's walk over a title the engine has loaded: object by
// object, from the header each was made from, it makes the checks loading does
// not make (names a state refers to, children of one name, global pictures,
// frames beyond their picture, sounds that do not decode, script statements).

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "checker/content_checker_findings.h"
#include "object/i_game_object.h"

namespace quibbo {

class Command;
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

// Every line of a content file; none when it is missing (loading has said so).
std::vector<std::string> ReadContentLines(const std::string& contentPath);

class TitleWalk {
public:
    using ScreenListed = std::function<bool(const std::string&)>;

    explicit TitleWalk(CheckerFindings& findings) : m_findings(findings) {}

    // Each object of a registry list file (a header path a line), as the registry holds it.
    void WalkGlobalObjects(const std::string& listFile);
    // The object made from this header (a content path), and the objects below it.
    void WalkObject(const std::string& headerPath, const GameObjectPtr& object);
    // The global sounds and the background music.
    void CheckGlobalSounds();
    // The statements of every script seen so far, and of the global scripts.
    void CheckScripts(const ScreenListed& screenListed);

private:
    // A script, and the object it runs on (none for a global script no object
    // uses, whose statements can only be checked without one).
    struct ScriptUse {
        std::shared_ptr<ScriptState> script;
        GameObjectPtr object;
        GameObject* plain = nullptr;  // the object's plain game object
        // Whether its state and sound files could be read: names in a missing
        // file are unknown as a matter of course, and that file is the problem.
        bool statesRead = false;
        bool soundsRead = false;
    };

    // `partsRead`: whether the sound, animation and script files could be read.
    void CheckStates(const std::string& statePath, IGameObject& object, GameObject& plain,
                     const std::array<bool, 3>& partsRead);
    void CheckPicture(const std::string& animationPath, GameObject& plain);
    void CheckFrames(const std::string& animationPath, IGameObject& object, GameObject& plain);
    void CheckObjectSounds(const std::string& soundPath, GameObject& plain);
    void CheckChildren(const std::string& childrenPath, IGameObject& parent);
    void CheckPuzzleFiles(IGameObject& object);
    // A problem decoding the file is reported at `where`.
    void CheckSoundFile(const std::string& fullPath, const ContentPlace& where);
    void CheckStatement(const Command& node, const ScriptUse& use,
                        const ScreenListed& screenListed);
    // A message a statement sends, and the messages it carries on to others.
    void CheckMessage(const std::string& message, const ContentPlace& where,
                      const ScreenListed& screenListed);

    CheckerFindings& m_findings;
    std::set<std::string> m_walkedHeaders;  // folded
    std::vector<ScriptUse> m_scripts;
};

}  // namespace quibbo
