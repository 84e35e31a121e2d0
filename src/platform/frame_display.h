#pragma once
// The main game window as the drawing code sees it: an 800 by 600 picture
// (the screen) and a way to show it. The full-screen presentation scales the
// picture to the display with its aspect kept; the window presentation shows
// it 1:1 in a borderless window. The display's own mode is never changed.

#include <memory>

#include "gfx/device_context.h"
#include "gfx/frame_size.h"
#include "gfx/surface.h"

namespace quibbo {

enum class Presentation { FullScreen, Window };

class FrameDisplay {
public:
    FrameDisplay()
        : m_screen(std::make_shared<Surface>(kFrameWidth, kFrameHeight)),
          m_windowDC(std::make_shared<Bitmap>(m_screen, BitmapFormat::Color)) {}
    virtual ~FrameDisplay() = default;
    FrameDisplay(const FrameDisplay&) = delete;
    FrameDisplay& operator=(const FrameDisplay&) = delete;

    // Whether Open would succeed, without changing anything.
    virtual bool CanOpen(Presentation presentation, int bitsPerPixel) = 0;
    // Shows the window in that presentation; false when it cannot be had.
    virtual bool Open(Presentation presentation, int bitsPerPixel) = 0;
    // Leaves the full-screen presentation.
    virtual void Close() = 0;
    // Puts the screen picture, as it is now, on the display.
    virtual void Present() = 0;

    // What the window shows.
    const std::shared_ptr<Surface>& Screen() const { return m_screen; }
    // The window's device context: it draws on the screen picture.
    DeviceContext& WindowDC() { return m_windowDC; }

private:
    std::shared_ptr<Surface> m_screen;
    DeviceContext m_windowDC;
};

}  // namespace quibbo
