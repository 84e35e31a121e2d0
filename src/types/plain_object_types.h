#pragma once
// Object types that behave exactly as a plain game object: they differ only
// in their type word, which content and messages test.

#include "types/game_object_wrapper.h"

namespace quibbo {

// Buttons, dialogs, keys and inventions.
class ButtonObject final : public GameObjectWrapper {};

// The tools the child picks up.
class ToolObject final : public GameObjectWrapper {};

// The doctor and the patients.
class PatientObject final : public GameObjectWrapper {};

// Views into a patient.
class BodyViewObject final : public GameObjectWrapper {};

// Question objects.
class QuestionObject final : public GameObjectWrapper {};

// Planets.
class PlanetObject final : public GameObjectWrapper {};

// Stars.
class StarObject final : public GameObjectWrapper {};

// Wormholes.
class WormholeObject final : public GameObjectWrapper {};

// Every piece the puzzle places.
class MasterPuzzlePiece final : public GameObjectWrapper {};

}  // namespace quibbo
