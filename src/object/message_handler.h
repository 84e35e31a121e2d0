#pragma once
// What can stand above a game object and take its messages: another game
// object, or the game logic layer at the top of the tree.

#include <string>

namespace quibbo {

class IGameObject;

class MessageHandler {
public:
    virtual ~MessageHandler() = default;

    // `child` is the object the message comes from, or none. `verifyMode` and
    // `isValid` travel with the message unchanged; nobody reads them back.
    virtual void HandleMessage(const std::string& message, IGameObject* child, bool& verifyMode,
                               bool& isValid) = 0;
};

}  // namespace quibbo
