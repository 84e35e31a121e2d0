#pragma once
// The game always shows a picture of this size.

namespace quibbo {

inline constexpr int kFrameWidth = 800;
inline constexpr int kFrameHeight = 600;

}  // namespace quibbo
