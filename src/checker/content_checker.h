#pragma once
// The content checker for title makers: loads a title the way the game does
// (registries, start-up character, every listed screen), headless, and lists
// every problem in its content at its file and line, the file relative to the
// title folder.

#include <cstddef>
#include <filesystem>
#include <vector>

#include "checker/content_checker_findings.h"

namespace quibbo {

struct TitleCheck {
    bool readable = false;          // false: no screen list, so nothing of the title loads
    std::vector<Finding> findings;  // sorted by file and line, without repeats

    std::size_t Count(Severity severity) const;
};

// The program's file layer, platform services and diagnostic sink are taken
// over while it runs (and left headless), so it must not run beside a game.
TitleCheck CheckTitle(const std::filesystem::path& titleFolder);

}  // namespace quibbo
