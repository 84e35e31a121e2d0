#include "render/draw_frame.h"

#include "base/global_variables.h"
#include "gfx/bit_blt.h"
#include "gfx/frame_size.h"
#include "render/graphics_device.h"

namespace quibbo {
namespace {

// Draw order is stacking order: the screen goes first, the tool tray over it, and the cursor layer
// on top.
void DrawLayers(FrameSource& source, const FrameTarget& target) {
    source.DrawLayer(FrameLayer::CurrentScreen, target);
    source.DrawLayer(FrameLayer::ToolTray, target);
    source.DrawLayer(FrameLayer::CursorLayer, target);
}

}  // namespace

void DrawFrame(FrameSource& source) {
    if (!g_FrameWindow || !source.HasCurrentScreen()) {
        return;
    }
    const Rect whole{0, 0, kFrameWidth, kFrameHeight};
    if (g_bDirectDraw) {
        if (!g_BackBuffer || !g_PrimarySurface) {
            return;
        }
        DrawLayers(source, FrameTarget{g_BackBuffer.get(), nullptr});
        const BltResult result = g_PrimarySurface->Blt(whole, *g_BackBuffer, whole, DDBLT_WAIT);
        // A lost surface restores both surfaces and skips this frame, and the next tick draws
        // again. Any other failing result neither restores nor presents.
        if (result == BltResult::DDERR_SURFACELOST) {
            g_BackBuffer->Restore();
            g_PrimarySurface->Restore();
            return;
        }
        if (result == BltResult::DD_OK) {
            g_FrameWindow->Present();
        }
        return;
    }
    // In window mode the layers are composed in the logic layer's memory device context and then
    // copied whole to the window's device context.
    DeviceContext* memoryDC = source.MemoryDC();
    if (!memoryDC) {
        return;
    }
    DrawLayers(source, FrameTarget{nullptr, memoryDC});
    BitBlt(g_FrameWindow->WindowDC(), 0, 0, kFrameWidth, kFrameHeight, *memoryDC, 0, 0,
           RasterOp::SRCCOPY);
    g_FrameWindow->Present();
}

}  // namespace quibbo
