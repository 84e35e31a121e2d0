// The logic layer's background music.

#include "base/global_variables.h"
#include "flow/game_logic_layer.h"
#include "object/sound_state.h"

namespace quibbo {

// Builds a new SoundState on each call and replaces any earlier one held in m_ptrMusic. The sound
// is set to loop before it starts, and its rate and volume are set after it is already playing.
void GameLogicLayer::StartMusic() {
    m_ptrMusic = std::make_shared<SoundState>();
    m_ptrMusic->SetName("music");
    m_ptrMusic->SetSound(g_strAppPath + kMusicFile);
    m_ptrMusic->Initialize(g_strAppPath + kMusicFile, false);
    m_ptrMusic->SetLoopState("loop");
    m_ptrMusic->PlaySound();
    m_ptrMusic->SetRate(1.0);
    m_ptrMusic->SetVolume(kMusicVolume);
}

void GameLogicLayer::StopMusic() {
    // Until StartMusic has run there is no music object, so this call does nothing; PlaySound and
    // PauseSound use the same check.
    if (m_ptrMusic) {
        m_ptrMusic->StopSound();
    }
}

void GameLogicLayer::PlaySound() {
    if (m_ptrMusic) {
        m_ptrMusic->PlaySound();
    }
}

void GameLogicLayer::PauseSound() {
    if (m_ptrMusic) {
        m_ptrMusic->Pause();
    }
}

}  // namespace quibbo
