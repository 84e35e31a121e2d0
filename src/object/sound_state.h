#pragma once
// A named sound of an object or of the game: the file it plays, whether that
// file was found, and the player it plays through.
//
// An owned state plays through its owner object's one player (SetParent), so
// an object sounds one thing at a time; the player is held weakly, as the
// object owns it. An ownerless state (a global sound, the background music)
// gets a player of its own when its file is found.

#include <memory>
#include <string>
#include <string_view>

#include "object/dshow_obj.h"

namespace quibbo {

class SoundState {
public:
    const std::string& Name() const { return m_strName; }
    void SetName(std::string name) { m_strName = std::move(name); }
    // The full path of the file actually played.
    const std::string& Sound() const { return m_strSound; }
    void SetSound(std::string sound) { m_strSound = std::move(sound); }
    // Kept with the state; playback does not repeat on its account.
    bool DoWeLoop() const { return m_bDoWeLoop; }
    void SetDoWeLoop(bool loop) { m_bDoWeLoop = loop; }

    // Makes this an owned state playing through the owner's player.
    void SetParent(std::shared_ptr<DShowObj> ownerPlayer);
    // Takes `soundfile` with its first ".wav" made ".wma" as the file to play
    // and notes whether it exists; an ownerless state whose file exists gets
    // its player here.
    void Initialize(const std::string& soundfile, bool isGlobal);
    // "loop" loops; any other text does not.
    void SetLoopState(std::string_view val);

    // Hands the file to the player ahead of time (the "load" option).
    void LoadSound();
    // From the beginning; nothing when the file was not found.
    void PlaySound();
    void StopSound();
    // False when the file was not found, else whether the player still counts
    // as playing (see DShowObj::StillPlaying).
    bool IsPlaying();
    void Pause();
    void SetVolume(int val);
    void SetRate(double val);
    // Acts on an ownerless state's own player only.
    void SetPosition(double val);

    bool FileFound() const { return m_bFileFound; }
    bool Loaded() const { return m_bLoaded; }
    bool IsOwned() const { return m_bOwned; }
    // The player it plays through: its own, or its owner's while that lives.
    std::shared_ptr<DShowObj> Player() const;

private:
    std::string m_strName;
    std::string m_strSound;
    bool m_bDoWeLoop = false;
    bool m_bFileFound = false;
    bool m_bLoaded = false;
    bool m_bOwned = false;
    std::shared_ptr<DShowObj> m_ptrDShowObj;  // an ownerless state's own player
    std::weak_ptr<DShowObj> m_ptrParent;      // the owner object's player
};

}  // namespace quibbo
