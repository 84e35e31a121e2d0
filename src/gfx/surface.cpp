/*
 * Implements the surface as a pitch-padded pixel vector with lock and lost flags. Copies and fills
 * clip to this surface, and a run table for the colour key is built lazily. Every copy, fill and
 * lock first runs CheckUsable. Each change to the pixels or the key goes through PixelsChanged, so
 * that OpaqueRuns rebuilds its table on next use.
 */
#include "gfx/surface.h"

#include <algorithm>
#include <cassert>

#include "gfx/blit_routines.h"

namespace quibbo {
namespace {

// Rows start on 16-byte boundaries, so callers must honour the pitch.
int PitchPixelsFor(int width) {
    // Rounds up to a multiple of 4 pixels, which is 16 bytes: width 5 gives 8 pixels, a 32-byte
    // row.
    return (width + 3) / 4 * 4;
}

}  // namespace

// m_pitchPixels and m_pixels are set from m_width and m_height, so those two members must stay
// declared first.
Surface::Surface(int width, int height)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_pitchPixels(PitchPixelsFor(m_width)),
      m_pixels(static_cast<std::size_t>(m_pitchPixels) * m_height, 0) {}

void Surface::SetColorKey(PixelValue key) {
    if (m_colorKey != key) {
        m_colorKey = key;
        PixelsChanged();
    }
}

void Surface::ClearColorKey() {
    m_colorKey.reset();
    PixelsChanged();
}

BltResult Surface::CheckUsable(const Surface& source) const {
    if (m_lost || source.m_lost) {
        return BltResult::DDERR_SURFACELOST;
    }
    if (m_locked || source.m_locked) {
        return BltResult::DDERR_SURFACEBUSY;
    }
    return BltResult::DD_OK;
}

BltResult Surface::Blt(const Rect& destRect, const Surface& source, const Rect& sourceRect,
                       unsigned flags) {
    if (const BltResult usable = CheckUsable(source); usable != BltResult::DD_OK) {
        return usable;
    }
    if (destRect.IsEmpty() || sourceRect.IsEmpty()) {
        return BltResult::DDERR_INVALIDRECT;
    }
    if (&source == this) {
        // Overlapping copies within one picture read from a snapshot.
        Surface snapshot(m_width, m_height);
        blit::CopyBlock(snapshot, 0, 0, *this, Bounds());
        // The snapshot takes the key too, so keyed self-copies behave like any other; the
        // recursive call ends because the snapshot is a different surface.
        snapshot.m_colorKey = m_colorKey;
        return Blt(destRect, snapshot, sourceRect, flags);
    }
    const bool keyed = (flags & DDBLT_KEYSRC) != 0 && source.m_colorKey.has_value();

    if (destRect.Width() == sourceRect.Width() && destRect.Height() == sourceRect.Height()) {
        // The source rectangle is cut to the source, moved onto the destination, cut to this
        // surface and moved back: destRect {10,10,30,30} with sourceRect {-5,0,15,20} gives
        // readable {0,0,15,20}, shift (15,10), dest {15,10,30,30} and from {0,0,15,20}.
        const Rect readable = sourceRect.Intersect(source.Bounds());
        const int shiftX = destRect.left - sourceRect.left;
        const int shiftY = destRect.top - sourceRect.top;
        const Rect dest = Rect{readable.left + shiftX, readable.top + shiftY,
                               readable.right + shiftX, readable.bottom + shiftY}
                              .Intersect(Bounds());
        if (dest.IsEmpty()) {
            return BltResult::DD_OK;
        }
        const Rect from{dest.left - shiftX, dest.top - shiftY, dest.right - shiftX,
                        dest.bottom - shiftY};
        if (keyed) {
            blit::CopyBlockKeyed(*this, dest.left, dest.top, source, from);
        } else {
            blit::CopyBlock(*this, dest.left, dest.top, source, from);
        }
        return BltResult::DD_OK;
    }

    // A stretched copy gets no cutting on the source side, so a source rectangle reaching past its
    // surface refuses the copy.
    if (!source.Bounds().Contains(sourceRect)) {
        return BltResult::DDERR_INVALIDRECT;
    }
    const Rect dest = destRect.Intersect(Bounds());
    if (!dest.IsEmpty()) {
        blit::StretchBlock(*this, destRect, dest, source, sourceRect,
                           keyed ? source.m_colorKey : std::nullopt);
    }
    return BltResult::DD_OK;
}

BltResult Surface::BltFast(int x, int y, const Surface& source, const Rect& sourceRect,
                           unsigned flags) {
    return Blt({x, y, x + sourceRect.Width(), y + sourceRect.Height()}, source, sourceRect,
               flags);
}

BltResult Surface::BltColorFill(const Rect& destRect, PixelValue value) {
    // A fill checks only this surface, which stands in both places of CheckUsable.
    if (const BltResult usable = CheckUsable(*this); usable != BltResult::DD_OK) {
        return usable;
    }
    const Rect dest = destRect.Intersect(Bounds());
    if (!dest.IsEmpty()) {
        blit::FillBlock(*this, dest, value);
    }
    return BltResult::DD_OK;
}

BltResult Surface::Lock(const Rect& rect, LockedRect& locked) {
    if (const BltResult usable = CheckUsable(*this); usable != BltResult::DD_OK) {
        return usable;
    }
    if (rect.IsEmpty() || !Bounds().Contains(rect)) {
        return BltResult::DDERR_INVALIDRECT;
    }
    m_locked = true;
    // The run table is dropped at Lock too, since bytes may change at any time while the lock is
    // held.
    PixelsChanged();
    // The offset is counted in pixels, then handed out as a byte pointer whose rows are pitch()
    // bytes apart.
    locked.bits = reinterpret_cast<std::uint8_t*>(m_pixels.data() +
                                                  static_cast<std::ptrdiff_t>(rect.top) * m_pitchPixels +
                                                  rect.left);
    locked.pitch = pitch();
    locked.width = rect.Width();
    locked.height = rect.Height();
    return BltResult::DD_OK;
}

void Surface::Unlock() {
    m_locked = false;
    // Whatever was written through the lock is only known now.
    PixelsChanged();
}

BltResult Surface::Restore() {
    if (m_lost) {
        std::fill(m_pixels.begin(), m_pixels.end(), 0);
        m_lost = false;
        PixelsChanged();
    }
    return BltResult::DD_OK;
}

const KeyRuns& Surface::OpaqueRuns() const {
    assert(m_colorKey.has_value());
    // The table is rebuilt only after PixelsChanged, a new key or ClearColorKey cleared the flag;
    // m_runs and m_runsValid are mutable so this const getter can cache.
    if (!m_runsValid) {
        m_runs.Build(m_pixels.data(), m_pitchPixels, m_width, m_height, m_colorKey.value_or(0));
        m_runsValid = true;
    }
    return m_runs;
}

}  // namespace quibbo
