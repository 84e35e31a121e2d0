#pragma once
// The reference frame: an opaque 800 by 600 background, 60 keyed 64 by 64
// sprites (about 40 % transparent, in blobs; 10 of them partly off the frame)
// and a 32 by 32 cursor, all drawn with the colour key as the engine draws.

#include <memory>
#include <vector>

#include "gfx/surface.h"

namespace quibbo::bench {

struct Placed {
    std::shared_ptr<Surface> picture;
    int x;
    int y;
};

struct ComposeScene {
    // In drawing order: the background first, the cursor last.
    std::vector<Placed> layers;
    // The bytes a frame writes to its destination rectangles (after clipping).
    std::size_t destinationBytes = 0;
    double transparentShare = 0;  // of the sprites' pixels
};

ComposeScene MakeComposeScene();

}  // namespace quibbo::bench
