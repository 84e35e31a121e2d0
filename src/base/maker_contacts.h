#pragma once
// Who makes the game, and where the launcher and the game send a family who
// wants to buy it or ask for help.

namespace quibbo {

inline constexpr const char* kMakerName = "Plenko";
inline constexpr const char* kMakerWebPage = "https://quibbo.example.org/";
inline constexpr const char* kMakerBuyPage = "https://quibbo.example.org/buy";
inline constexpr const char* kSupportEmail = "help@quibbo.example.org";

}  // namespace quibbo
