// The logic layer's music and frame drawing.

#include "flow/game_logic_layer.h"

namespace quibbo {

void GameLogicLayer::StartMusic() {}
void GameLogicLayer::StopMusic() {}
void GameLogicLayer::PlaySound() {}
void GameLogicLayer::PauseSound() {}
void GameLogicLayer::DrawLayers() {}

}  // namespace quibbo
