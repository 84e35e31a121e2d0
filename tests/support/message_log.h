#pragma once
// A parent that keeps the messages its children send up.

#include <string>
#include <vector>

#include "object/message_handler.h"

namespace quibbo::testing {

class MessageLog final : public MessageHandler {
public:
    void HandleMessage(const std::string& message, IGameObject*, bool&, bool&) override {
        messages.push_back(message);
    }
    std::vector<std::string> messages;
};

}  // namespace quibbo::testing
