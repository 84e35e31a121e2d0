// The object's sounds: its sound file, and switching sounds with its states.

#include "content/text_files.h"
#include "object/game_object.h"
#include "object/sound_file.h"
#include "object/sound_state.h"

namespace quibbo {
// Paths in the sound file are resolved against this object's directory through
// LoadCurrentDirectory.
void GameObject::ReadSoundFile(const std::string& path) {
    LoadSoundFile(
        path, m_ObjectName, [this](const std::string& p) { return LoadCurrentDirectory(p); },
        m_ptrDShowObj, m_cSoundStates);
}

// Stops the sound of the state left, which ProcessState records in m_strPrevSoundState, and then
// plays the new one. "unchanged" touches nothing, a name IsNothing accepts only stops, and an
// unknown name stops but leaves m_strCurrSoundState as it was.
void GameObject::SwitchSound(const std::string& soundState) {
    if (EqualsNoCase(soundState, "unchanged")) {
        return;
    }
    if (!IsNothing(m_strPrevSoundState)) {
        if (const auto previous = m_cSoundStates.Get(m_strPrevSoundState)) {
            previous->StopSound();
        }
    }
    if (IsNothing(soundState)) {
        return;
    }
    if (const auto next = m_cSoundStates.Get(soundState)) {
        next->PlaySound();
        m_strCurrSoundState = soundState;
    }
}

void GameObject::StopCurrentSound() {
    if (const auto current = m_cSoundStates.Get(m_strCurrSoundState)) {
        current->StopSound();
    }
}

// False when there is no current sound state, as before any sound has played.
bool GameObject::CurrentSoundStillPlaying() {
    const auto current = m_cSoundStates.Get(m_strCurrSoundState);
    return current && current->IsPlaying();
}

}  // namespace quibbo
