#pragma once
// What a script runs against: the one member the executor calls. Game objects
// implement it, so scripts stay below the object model.

#include <string>

namespace quibbo {

class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;

    virtual void Interpret(const std::string& statement, bool& verifyMode, bool& isValid) = 0;
};

}  // namespace quibbo
