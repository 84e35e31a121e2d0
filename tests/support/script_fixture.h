#pragma once
// Objects with scripts, in a temporary title: WriteScriptedObject lays out an
// object as WriteObject does and gives it a script file; ParentLog stands at
// the top of the tree (where the game logic layer would be) and keeps every
// message that reaches it.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "object/game_object.h"
#include "object/global_scripts.h"
#include "support/object_fixture.h"
#include "types/game_object_wrapper.h"

namespace quibbo::testing {

class ParentLog final : public MessageHandler {
public:
    void HandleMessage(const std::string& message, IGameObject*, bool&, bool&) override {
        messages.push_back(message);
        if (onMessage) {
            onMessage(message);
        }
    }
    std::vector<std::string> messages;
    std::function<void(const std::string&)> onMessage;  // what the top does with it, if anything
};

class ScriptFixture : public ObjectFixture {
protected:
    void TearDown() override {
        g_cGlobalScriptStates.Clear();
        ObjectFixture::TearDown();
    }

    // A state file: one record per (state, script) pair, no sound or animation.
    static std::string States(const std::vector<std::pair<std::string, std::string>>& states) {
        std::string text;
        for (const auto& [state, script] : states) {
            text += (text.empty() ? "" : "\n") + state + "\nnothing\nnothing\n" + script + "\n\n";
        }
        return text;
    }

    // As WriteObject, with `scripts` (records of name, path and an unused line)
    // as the script file named by line 4 of the data file.
    void WriteScriptedObject(const std::string& folder, const ObjectFiles& files,
                             const std::string& scripts) {
        WriteObject(folder, files);
        NameInDataFile(folder, 4, "scripts.txt", scripts);
    }

    // Makes line `number` of an object's data file name `file` beside it, holding `text`.
    void NameInDataFile(const std::string& folder, int number, const std::string& file,
                        const std::string& text) {
        const std::string dir = "Info/" + folder + "/";
        std::string data = install.Read(dir + "data.txt");
        std::size_t line = 0;
        for (int i = 1; i < number; ++i) {
            line = data.find("\r\n", line) + 2;
        }
        data.replace(line, data.find("\r\n", line) - line, "<CurrentDirectory>\\" + file);
        install.Write(dir + "data.txt", data);
        install.Write(dir + file, Lines(text));
        UseLayer();
    }

    void WriteText(const std::string& relative, const std::string& text) {
        install.Write(relative, Lines(text));
        UseLayer();
    }

    static GameObject& Inner(const GameObjectPtr& object) {
        return dynamic_cast<GameObjectWrapper&>(*object).inner();
    }

    std::shared_ptr<ParentLog> log = std::make_shared<ParentLog>();
};

}  // namespace quibbo::testing
