#pragma once
// A look at a picture file's structure before it is decoded, so that a file
// that is cut short or claims more than it holds is refused instead of being
// shown half-made.

#include <optional>
#include <string>
#include <string_view>

namespace quibbo {

enum class PictureKind { Unknown, Bitmap, Jpeg, Gif };

// Pictures larger than this are refused (a photo of 40 million pixels fits).
inline constexpr int kMaxPictureSide = 16384;
inline constexpr long long kMaxPicturePixels = 40'000'000;

PictureKind DetectPictureKind(std::string_view bytes);

// What is wrong with the file, or nothing.
std::optional<std::string> FindPictureFault(std::string_view bytes);

}  // namespace quibbo
