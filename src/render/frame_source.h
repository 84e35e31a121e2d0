#pragma once
// What a frame is made of. The game logic layer implements this: the frame
// clock calls its `draw`, which counts the frame and hands itself to DrawFrame.

#include "gfx/device_context.h"
#include "gfx/surface.h"

namespace quibbo {

enum class FrameLayer { CurrentScreen, ToolTray, CursorLayer };

// Exactly one is set: the back buffer in the full-screen mode (draw with
// RefreshDirectXDD), the memory device context in the window mode (Refresh).
struct FrameTarget {
    Surface* backBuffer = nullptr;
    DeviceContext* memoryDC = nullptr;
};

class FrameSource {
public:
    virtual ~FrameSource() = default;

    // One tick of the frame clock.
    virtual void draw() = 0;
    virtual bool HasCurrentScreen() const = 0;
    // Draws the layer at offset (0, 0) when it shows this frame: the tool tray
    // when it is on and exists, the cursor layer when it exists.
    virtual void DrawLayer(FrameLayer layer, const FrameTarget& target) = 0;
    // The 800 by 600 memory picture the window mode composes on.
    virtual DeviceContext* MemoryDC() = 0;
};

}  // namespace quibbo
