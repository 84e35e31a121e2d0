#pragma once
// Composes one frame from its layers and puts it on the screen.

#include "render/frame_source.h"

namespace quibbo {

// Nothing is drawn while there is no current screen. The back buffer is not
// cleared between frames. A frame whose copy to the screen finds a surface
// lost restores both surfaces and is not shown.
void DrawFrame(FrameSource& source);

}  // namespace quibbo
