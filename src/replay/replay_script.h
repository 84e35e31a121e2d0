#pragma once
// A replay script: one command a line, "#" starting a comment.

#include <optional>
#include <string>
#include <vector>

namespace quibbo {

struct ReplayCommand {
    std::string verb;                // "wait", "click", "shot"...
    std::vector<std::string> words;  // what follows the verb
    std::string rest;                // everything after the verb, as written
    int line = 0;
};

// Nothing (and one diagnostic naming the line) when a line is not a command
// the harness knows, or lacks its arguments.
std::optional<std::vector<ReplayCommand>> ParseReplayScript(const std::string& text,
                                                             const std::string& scriptName);

}  // namespace quibbo
