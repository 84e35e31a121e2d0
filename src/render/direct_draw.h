#pragma once
// The drawing device of the full-screen mode: it makes the off-screen surfaces
// pictures live in, and knows the window the frame is shown in.

#include <memory>
#include <string_view>

#include "gfx/surface.h"
#include "platform/frame_display.h"

namespace quibbo {

class DirectDraw {
public:
    explicit DirectDraw(FrameDisplay& window) : m_window(window) {}

    // An off-screen plain surface, black, without a colour key.
    std::shared_ptr<Surface> CreateSurface(int width, int height) const;
    // A surface of the bitmap file's size holding its picture; null (reported)
    // when the file is missing or not a readable Windows bitmap.
    std::shared_ptr<Surface> CreateSurfaceFromFile(std::string_view path) const;

    FrameDisplay& window() const { return m_window; }

private:
    FrameDisplay& m_window;
};

}  // namespace quibbo
