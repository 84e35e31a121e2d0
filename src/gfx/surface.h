#pragma once
// A rectangle of 32-bit pixels (bytes blue, green, red, fourth byte) that
// pictures live in and the frame is composed on: keyed, stretched and plain
// copies clipped to the destination, colour fills, locked byte access, and a
// "lost" state that drawing code recovers from with Restore.
//
// Our surfaces are never lost by the system; the state exists so that the
// recovery paths of the drawing code are real (tests and the display mark one).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gfx/color_ref.h"
#include "gfx/key_runs.h"
#include "gfx/pixel_format.h"
#include "gfx/rect.h"

namespace quibbo {

enum class BltResult {
    DD_OK,
    DDERR_SURFACELOST,   // a surface of the copy is lost: Restore it and fill it again
    DDERR_SURFACEBUSY,   // a surface of the copy is locked
    DDERR_INVALIDRECT,   // an empty rectangle, or a stretched source outside its surface
};

// Copy flags. Copies never have to wait here; the flag is taken for the callers' sake.
enum BltFlags : unsigned {
    DDBLT_WAIT = 1u << 0,
    DDBLT_KEYSRC = 1u << 1,  // leave out source pixels of the source's colour key
};

// A locked rectangle's bytes: `bits` is its top-left pixel, rows `pitch` bytes apart.
struct LockedRect {
    std::uint8_t* bits = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

class Surface {
public:
    // Every pixel starts as 0 (black). Sizes below 1 are raised to 1.
    Surface(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Bytes from one row to the next; may be more than width * 4.
    int pitch() const { return m_pitchPixels * 4; }
    Rect Bounds() const { return {0, 0, m_width, m_height}; }
    const PixelFormat& pixelFormat() const { return kRgb888Format; }

    void SetColorKey(PixelValue key);
    void ClearColorKey();
    std::optional<PixelValue> ColorKey() const { return m_colorKey; }

    // Copies `sourceRect` of `source` onto `destRect`, stretched (nearest pixel)
    // when the sizes differ. Whatever falls outside this surface is cut off;
    // a same-size copy is also cut to the source's own bounds.
    BltResult Blt(const Rect& destRect, const Surface& source, const Rect& sourceRect,
                  unsigned flags);
    // A same-size copy with its top-left corner at (x, y).
    BltResult BltFast(int x, int y, const Surface& source, const Rect& sourceRect,
                      unsigned flags);
    // Sets every pixel of the rectangle (cut to this surface) to `value`.
    BltResult BltColorFill(const Rect& destRect, PixelValue value);

    // One lock at a time; copies to or from a locked surface are refused.
    BltResult Lock(const Rect& rect, LockedRect& locked);
    void Unlock();
    bool IsLocked() const { return m_locked; }

    bool IsLost() const { return m_lost; }
    void MarkLost() { m_lost = true; }
    // The memory is back, but the picture is not: every pixel is 0 until drawn again.
    BltResult Restore();

    // Direct pixel access for the drawing code of this engine. Calling
    // MutableRow counts as changing the picture; write through its pointer
    // before the next copy from this surface, not after.
    PixelValue Pixel(int x, int y) const { return Row(y)[x]; }
    const PixelValue* Row(int y) const {
        return m_pixels.data() + static_cast<std::ptrdiff_t>(y) * m_pitchPixels;
    }
    PixelValue* MutableRow(int y) {
        PixelsChanged();
        return m_pixels.data() + static_cast<std::ptrdiff_t>(y) * m_pitchPixels;
    }
    int pitchPixels() const { return m_pitchPixels; }

    // The opaque runs for the current colour key (which must be set), built on demand.
    const KeyRuns& OpaqueRuns() const;

private:
    void PixelsChanged() { m_runsValid = false; }
    BltResult CheckUsable(const Surface& source) const;

    int m_width;
    int m_height;
    int m_pitchPixels;
    std::vector<PixelValue> m_pixels;
    std::optional<PixelValue> m_colorKey;
    bool m_locked = false;
    bool m_lost = false;
    mutable KeyRuns m_runs;
    mutable bool m_runsValid = false;
};

}  // namespace quibbo
