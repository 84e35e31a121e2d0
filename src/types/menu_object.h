#pragma once
// A menu inside a subgame: score messages go to its score display, and it
// takes children only from its own children file.

#include "types/game_object_wrapper.h"

namespace quibbo {

class MenuObject : public GameObjectWrapper {
public:
    void HandleMessage(const std::string& message, IGameObject* child, bool& verifyMode,
                       bool& isValid) override {
        if (ContainsNoCase(message, "scorevalue")) {
            m_inner->NotifyChild(message, "scoring");
            return;
        }
        m_inner->HandleMessage(message, child, verifyMode, isValid);
    }
    void AddChildObject(GameObjectPtr) override {}
};

}  // namespace quibbo
