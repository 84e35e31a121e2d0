#pragma once
// The content checker for title makers: loads a title the way the game does
// (registries, start-up character, every listed screen), headless, and lists
// every problem in its content as "file:line: message", with the file relative
// to the title folder.

#include <filesystem>
#include <string>
#include <vector>

namespace quibbo {

// Every problem found, sorted and without repeats; empty when the title is clean.
// The program's file layer, platform services and diagnostic sink are taken
// over while it runs (and left headless), so it must not run beside a game.
std::vector<std::string> CheckTitle(const std::filesystem::path& titleFolder);

}  // namespace quibbo
