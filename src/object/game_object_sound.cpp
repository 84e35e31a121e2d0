// The object's sounds.

#include "object/game_object.h"

namespace quibbo {

void GameObject::ReadSoundFile(const std::string&) {}

void GameObject::SwitchSound(const std::string& soundState) {
    if (EqualsNoCase(soundState, "unchanged")) {
        return;
    }
    if (!EqualsNoCase(soundState, "nothing") && m_cSoundStates.Contains(soundState)) {
        m_strCurrSoundState = soundState;
    }
}

void GameObject::StopCurrentSound() {}

bool GameObject::CurrentSoundStillPlaying() {
    return true;
}

}  // namespace quibbo
