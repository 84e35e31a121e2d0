#pragma once
// Every game object is made here, from its object header file.

#include <memory>
#include <optional>
#include <string>

#include "object/i_game_object.h"

namespace quibbo {

// The new, loaded object; none when the header is missing or names a type
// that makes no object. `headerPath` has the install folder in front.
GameObjectPtr CreateGameObject(const std::string& headerPath, DeviceContext* surface,
                               std::weak_ptr<MessageHandler> parent);

// The header lines that name the data file, the children file and the settings.
inline constexpr int kHeaderDataLine = 7;
inline constexpr int kHeaderChildrenLine = 8;
inline constexpr int kHeaderSettingsLine = 9;

// The header the factory is loading an object from right now, as problems name
// it; empty outside the factory. Loading names the header line it acts on.
const std::string& HeaderBeingLoaded();

// What a type word makes, not loaded: nothing when the word is unknown, a null
// object for a known word that makes none.
using TypeMaker = std::optional<GameObjectPtr> (*)(const std::string& typeWord);

// The type classes live above the object model, so the table of type words is
// installed from above, once, before the first object is made.
void SetTypeMaker(TypeMaker maker);

// The object of the class a type word stands for, not loaded; none for
// "playareasquare" and unknown words.
GameObjectPtr MakeObjectOfType(const std::string& typeWord);

}  // namespace quibbo
