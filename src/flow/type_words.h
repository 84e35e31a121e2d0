#pragma once
// The table of type words: the one place that names every type class.

#include <optional>
#include <string>

#include "object/i_game_object.h"

namespace quibbo {

// The object a type word makes, in any case: nothing for an unknown word, a null
// object for a known word that makes none ("playareasquare").
std::optional<GameObjectPtr> MakeObjectOfTypeWord(const std::string& typeWord);

// Whether some object type acts on the message itself, beyond what every
// game object does: the union over the type classes that have verbs of their own.
bool SomeObjectTypeTakes(const std::string& message);

// Installs the table as the object factory's type maker. Every program's main()
// calls it once, before loading a title.
void InstallTypeWords();

}  // namespace quibbo
