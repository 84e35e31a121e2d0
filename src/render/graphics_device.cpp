/*
 * Brings up the display and holds its global objects. InitDirectDraw first tries full-screen at
 * the configured colour depth, then at 16 bits. If that fails, it clears every full-screen global,
 * shows a warning and falls back to window mode, which uses 32 bits when the window allows it and
 * otherwise 16. ReleaseGraphics leaves the full-screen presentation and drops the surfaces.
 */
#include "render/graphics_device.h"

#include <string>

#include "base/global_variables.h"
#include "gfx/color_conversion.h"
#include "gfx/frame_size.h"
#include "platform/platform.h"

namespace quibbo {

std::shared_ptr<DirectDraw> g_DirectDraw;
std::shared_ptr<Surface> g_PrimarySurface;
std::shared_ptr<Surface> g_BackBuffer;
// This is the key's starting value until full-screen set-up recomputes it in the back buffer's
// format.
PixelValue g_lColorKey = ColorToPixel(kTransparentColor);
FrameDisplay* g_FrameWindow = nullptr;

namespace {

bool SetUpFullScreen(FrameDisplay& window) {
    // The device is made before Open is tried, so a failure leaves it set, and InitDirectDraw
    // resets it along with the surfaces.
    g_DirectDraw = std::make_shared<DirectDraw>(window);
    if (!window.Open(Presentation::FullScreen, g_nColorDepth) &&
        !window.Open(Presentation::FullScreen, 16)) {
        return false;
    }
    g_PrimarySurface = window.Screen();
    g_BackBuffer = g_DirectDraw->CreateSurface(kFrameWidth, kFrameHeight);
    // The masks must be read from the back buffer before the key is converted, so that the key
    // takes the back buffer's pixel format.
    ReadPixelFormatMasks(*g_BackBuffer);
    g_lColorKey = ColorToSurfaceValue(kTransparentColor);
    return true;
}

}  // namespace

GraphicsSetup InitDirectDraw(FrameDisplay& hWnd) {
    // The window is recorded before any attempt, so DrawFrame finds it in either mode.
    g_FrameWindow = &hWnd;
    if (SetUpFullScreen(hWnd)) {
        return GraphicsSetup::DirectDrawMode;
    }
    g_DirectDraw.reset();
    g_PrimarySurface.reset();
    g_BackBuffer.reset();
    Platform().shell().ShowMessageBox(
        std::string("Warning: Could not initialize DirectX. Trying to initialize in normal "
                    "window mode. Contact ") +
            kSupportEmail + " if it does not work properly.",
        kProgramTitle, MessageBoxButtons::Ok);
    // Clearing g_bDirectDraw sends DrawFrame down the memory device context path.
    g_bDirectDraw = false;
    g_bFullScreen = false;
    return InitGdiDisplay(hWnd) ? GraphicsSetup::GdiMode : GraphicsSetup::Failed;
}

bool InitGdiDisplay(FrameDisplay& hWnd) {
    g_FrameWindow = &hWnd;
    int depth = 0;
    if (hWnd.CanOpen(Presentation::Window, 32)) {
        depth = 32;
    } else if (hWnd.CanOpen(Presentation::Window, 16)) {
        depth = 16;
    }
    // A depth of 0 means the window can open at neither 32 nor 16 bits.
    if (depth == 0 || !hWnd.Open(Presentation::Window, depth)) {
        Platform().shell().ShowMessageBox(
            std::string("Could not initialize graphics. E-mail ") + kSupportEmail + " for help.",
            kProgramTitle, MessageBoxButtons::Ok);
        return false;
    }
    return true;
}

void ReleaseGraphics() {
    if (g_DirectDraw) {
        // The presentation is closed only when the full-screen device exists.
        g_DirectDraw->window().Close();
    }
    g_BackBuffer.reset();
    g_PrimarySurface.reset();
    g_DirectDraw.reset();
}

}  // namespace quibbo
