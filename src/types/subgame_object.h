#pragma once
// The host of a subgame on a screen: scores go to its menus, the end of a
// round of play goes up to its parent.

#include "types/game_object_wrapper.h"

namespace quibbo {

class SubgameObject : public GameObjectWrapper {
public:
    // Score messages, handed to the menus.
    static constexpr const char* kScoreValue = "scorevalue";
    static bool TakesMessage(const std::string& message) {
        return ContainsNoCase(message, kScoreValue);
    }

    void HandleMessage(const std::string& message, IGameObject* child, bool& verifyMode,
                       bool& isValid) override {
        if (ContainsNoCase(message, kScoreValue)) {
            m_inner->NotifyChild(message, "menu");
        } else if (ContainsNoCase(message, "done") || ContainsNoCase(message, "won") ||
                   ContainsNoCase(message, "lost")) {
            m_inner->NotifyParent(message, verifyMode, isValid);
        } else {
            m_inner->HandleMessage(message, child, verifyMode, isValid);
        }
    }
};

}  // namespace quibbo
