/*
 * Makes the full-screen mode's surfaces, either blank at a given size or loaded from a bitmap
 * file.
 */
#include "render/direct_draw.h"

#include "platform/picture_file.h"

namespace quibbo {

std::shared_ptr<Surface> DirectDraw::CreateSurface(int width, int height) const {
    return std::make_shared<Surface>(width, height);
}

std::shared_ptr<Surface> DirectDraw::CreateSurfaceFromFile(std::string_view path) const {
    return LoadBitmapFile(path);
}

}  // namespace quibbo
