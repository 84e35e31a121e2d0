// Messages an object takes for itself, and script statements.

#include "object/game_object.h"
#include "shell/string_functions.h"
#include "shell/text_files.h"
#include "shell/vb_text.h"

namespace quibbo {

void GameObject::HandleMessage(const std::string& message, IGameObject*, bool& verifyMode,
                               bool& isValid) {
    const auto words = SplitNonEmpty(message, "_");
    if (words.size() >= 2 && EqualsNoCase(words[0], "runstate")) {
        StartRunState(words[1]);
        return;
    }
    NotifyParent(message, verifyMode, isValid);
}

void GameObject::Interpret(const std::string&, bool&, bool&) {}

void GameObject::ReadScriptFile(const std::string&) {}

void GameObject::RunCurrentScript(const std::string&) {}

}  // namespace quibbo
