#pragma once
// The pixel loops behind Surface's copies and fills. Every rectangle given
// here is already cut to both surfaces and not empty.

#include <optional>

#include "gfx/surface.h"

namespace quibbo::blit {

void CopyBlock(Surface& dest, int destX, int destY, const Surface& source, const Rect& sourceRect);
// Leaves out the source's colour-key pixels, run by run.
void CopyBlockKeyed(Surface& dest, int destX, int destY, const Surface& source,
                    const Rect& sourceRect);
// Nearest pixel: dest pixel x of `fullDest` takes source column
// sourceRect.left + (x - fullDest.left) * sourceWidth / destWidth; likewise rows.
// Only `clippedDest` (inside fullDest) is written.
void StretchBlock(Surface& dest, const Rect& fullDest, const Rect& clippedDest,
                  const Surface& source, const Rect& sourceRect, std::optional<PixelValue> key);
void FillBlock(Surface& dest, const Rect& rect, PixelValue value);

}  // namespace quibbo::blit
