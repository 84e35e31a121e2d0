#pragma once
// Reading pictures from files and writing them, through the file layer.
// A missing, damaged or unreadable file gives no picture and one diagnostic
// naming it; nothing here ever stops the game.

#include <filesystem>
#include <memory>
#include <string_view>

#include "gfx/bitmap.h"
#include "gfx/surface.h"

namespace quibbo {

// A Windows bitmap (any depth), JPEG or GIF file (its first picture), as a
// surface of its size without a colour key. Pixels' fourth bytes are 0.
std::shared_ptr<Surface> LoadPictureFile(std::string_view path);
// As LoadPictureFile, for Windows bitmap files only.
std::shared_ptr<Surface> LoadBitmapFile(std::string_view path);
// A bitmap file as a colour bitmap for a device context; null when it cannot be read.
std::shared_ptr<Bitmap> LoadImageA(std::string_view path);

// Writes the surface as a 24-bit Windows bitmap, replacing the file atomically.
bool SavePictureFile(std::string_view path, const Surface& surface);
// A PNG file of the surface at a host path, for screenshots (not game files).
bool SavePngFile(const std::filesystem::path& hostPath, const Surface& surface);
// The bytes of that file.
std::string EncodeBitmapFile(const Surface& surface);

}  // namespace quibbo
