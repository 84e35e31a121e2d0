/*
 * Carries out playback for one sound state, either through its owner object's player or through
 * one of its own. SetParent fixes which by setting m_bOwned, and every other method branches on
 * that flag. The owner's player is held weakly and may be gone, in which case calls quietly do
 * nothing. Because Initialize only creates a player for unowned states, SetParent has to come
 * first, as MakeSoundState does.
 */
#include "object/sound_state.h"

#include "base/vb_text.h"
#include "content/text_files.h"
#include "object/global_sound_states.h"

namespace quibbo {

void SoundState::SetParent(std::shared_ptr<DShowObj> ownerPlayer) {
    m_ptrParent = ownerPlayer;
    m_bOwned = ownerPlayer != nullptr;
}

std::shared_ptr<DShowObj> SoundState::Player() const {
    // An owned state gets null once the owner's player has been destroyed.
    return m_bOwned ? m_ptrParent.lock() : m_ptrDShowObj;
}

void SoundState::Initialize(const std::string& soundfile, bool isGlobal) {
    m_strSound = WavToWma(soundfile);
    const bool exists = FileExists(m_strSound);
    // An owned state only notes whether the file exists; its player belongs to the owner.
    if (m_bOwned) {
        m_bFileFound = exists;
        return;
    }
    if (exists) {
        m_ptrDShowObj = std::make_shared<DShowObj>();
        m_bFileFound = true;
        // Only global sounds reset the loaded flag here; other unowned states keep theirs.
        if (isGlobal) {
            m_bLoaded = false;
        }
    } else {
        m_ptrDShowObj.reset();
        m_bFileFound = false;
    }
}

void SoundState::SetLoopState(std::string_view val) {
    m_bDoWeLoop = EqualsNoCase(val, "loop");
}

void SoundState::LoadSound() {
    // The owner's player is shared by all of that object's states, so an owned state
    // re-initializes it with its own file each time rather than trusting its loaded flag.
    if (m_bOwned) {
        m_bLoaded = true;
        if (auto player = Player()) {
            player->Initialize(m_strSound);
        }
        return;
    }
    if (!m_bLoaded && m_bFileFound) {
        m_bLoaded = true;
        m_ptrDShowObj->Initialize(m_strSound);
    }
}

void SoundState::PlaySound() {
    if (!m_bFileFound) {
        return;
    }
    auto player = Player();
    if (!player) {
        return;
    }
    // For the same reason, an owned state reloads its file on every play, while an unowned state
    // initializes its own player only once.
    if (m_bOwned) {
        m_bLoaded = true;
        player->Initialize(m_strSound);
    } else if (!m_bLoaded) {
        m_bLoaded = true;
        player->Initialize(m_strSound);
    }
    player->Play();
}

void SoundState::StopSound() {
    if (!m_bFileFound) {
        return;
    }
    if (auto player = Player()) {
        player->StopSound();
    }
}

bool SoundState::IsPlaying() {
    if (!m_bFileFound) {
        return false;
    }
    auto player = Player();
    return player && player->StillPlaying(0);
}

void SoundState::Pause() {
    if (auto player = Player()) {
        player->Pause();
    }
}

void SoundState::SetVolume(int val) {
    if (auto player = Player()) {
        player->SetVolume(val);
    }
}

void SoundState::SetRate(double val) {
    if (auto player = Player()) {
        player->SetRate(val);
    }
}

void SoundState::SetPosition(double val) {
    // Uses the state's own player directly, which an owned state never has, so this does nothing
    // for owned states.
    if (m_ptrDShowObj) {
        m_ptrDShowObj->SetPosition(val);
    }
}

}  // namespace quibbo
