#pragma once
// The one-line settings files in the install folder (the player's copy of it):
// personalisation, difficulty, colour depth, safe mode, and the age question.

#include "base/global_variables.h"

namespace quibbo {

// What the launcher reads when it loads: Personalize.txt, DifficultyLevel.txt
// and GraphicsMode.txt; missing, empty or other words give the defaults.
void ReadOptionSettings();
// GameMode.txt, made with "Normal" when missing; "Safe" turns safe mode on.
void ReadGameMode();
// Safe mode on, for this run and (GameMode.txt "Safe") every later one.
void ChooseSafeMode();
// Writes personalize.txt, GraphicsMode.txt and DifficultyLevel.txt.
void SaveOptions();
// Whether the age question was answered (DialogMode.txt exists).
bool AgeQuestionAnswered();
// DialogMode.txt "On".
void MarkAgeQuestionAnswered();
// Copies the safe-mode or the normal-mode variant of each illness script over
// the live one.
void CopyScriptVariants(bool safe);
// Deletes the saved game, help flags, safe mode and difficulty, and resets the
// canvas pictures for the titles that have them.
void ResetSavedProgress();

}  // namespace quibbo
