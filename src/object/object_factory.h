#pragma once
// Every game object is made here, from its object header file.

#include <memory>
#include <string>

#include "object/i_game_object.h"

namespace quibbo {

// The new, loaded object; none when the header is missing or names a type
// that makes no object. `headerPath` has the install folder in front.
GameObjectPtr CreateGameObject(const std::string& headerPath, DeviceContext* surface,
                               std::weak_ptr<MessageHandler> parent);

// The object of the class a type word stands for, not loaded; none for
// "playareasquare" and unknown words.
GameObjectPtr MakeObjectOfType(const std::string& typeWord);

}  // namespace quibbo
