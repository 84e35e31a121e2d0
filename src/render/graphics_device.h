#pragma once
// Bringing the display up in one of the two drawing modes, and letting it go.
//
// Full-screen mode (g_bDirectDraw): pictures live on surfaces made by
// g_DirectDraw and are copied with the colour key g_lColorKey onto
// g_BackBuffer, which each frame goes to g_PrimarySurface, the window's screen.
// Window mode: the frame is composed in the logic layer's memory device
// context and copied to the window's device context.

#include <memory>

#include "gfx/color_ref.h"
#include "gfx/surface.h"
#include "platform/frame_display.h"
#include "render/direct_draw.h"

namespace quibbo {

extern std::shared_ptr<DirectDraw> g_DirectDraw;
extern std::shared_ptr<Surface> g_PrimarySurface;
extern std::shared_ptr<Surface> g_BackBuffer;
// RGB(200,200,200) in the back buffer's pixel format: every picture's colour key.
extern PixelValue g_lColorKey;
// The main window the frame is shown in, in either mode; null before set-up.
extern FrameDisplay* g_FrameWindow;

enum class GraphicsSetup {
    DirectDrawMode,
    GdiMode,
    Failed,  // the error was shown; the program must end
};

// Sets up the full-screen mode on the window, or warns and falls back to the window mode.
GraphicsSetup InitDirectDraw(FrameDisplay& hWnd);
// The window mode; on failure shows the error and gives false.
bool InitGdiDisplay(FrameDisplay& hWnd);
// Drops the graphics objects and leaves the full-screen presentation.
void ReleaseGraphics();

}  // namespace quibbo
