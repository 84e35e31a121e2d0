#pragma once
// Where the launcher and the game send a family who wants to buy the game or ask for help.

namespace quibbo {

inline constexpr const char* kMakerWebPage = "https://quibbo.example.org/";
inline constexpr const char* kSupportEmail = "help@quibbo.example.org";

}  // namespace quibbo
