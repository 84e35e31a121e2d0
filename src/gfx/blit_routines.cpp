/*
 * Provides the pixel loops behind Surface: plain block copies, keyed copies that move only the
 * opaque runs listed in the source's KeyRuns, nearest-pixel stretches with an optional key, and
 * fills. The first keyed copy picks, for the whole process, between an AVX2 and an SSE2 run
 * walker. A keyed copy falls back to a plain copy when the source has no key pixels. None of these
 * functions clip; they index rows and columns directly.
 */
#include "gfx/blit_routines.h"

#include "gfx/pixel_copy.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quibbo::blit {

namespace {

// The runs of rows `sourceRect` of `source` that fall inside its columns, to
// the block whose top-left pixel is `block`.
template <typename Copier>
void CopyRuns(PixelValue* block, std::ptrdiff_t destPitch, const Surface& source,
              const Rect& sourceRect) {
    const KeyRuns& runs = source.OpaqueRuns();
    const int left = sourceRect.left;
    const int right = sourceRect.right;
    // Whole-width fast path: left is 0, so run columns are also block columns and no run needs
    // cutting.
    if (left == 0 && right == source.width()) {
        for (int y = sourceRect.top; y < sourceRect.bottom; ++y) {
            PixelValue* to = block + (y - sourceRect.top) * destPitch;
            const PixelValue* from = source.Row(y);
            for (const OpaqueRun& run : runs.Row(y)) {
                Copier::Copy(to + run.begin, from + run.begin, run.end - run.begin);
            }
        }
        return;
    }
    for (int y = sourceRect.top; y < sourceRect.bottom; ++y) {
        PixelValue* to = block + (y - sourceRect.top) * destPitch;
        const PixelValue* from = source.Row(y);
        for (const OpaqueRun& run : runs.Row(y)) {
            // Build appends a row's runs from left to right, so once a run starts at or past
            // right, no later run can reach back into the rectangle.
            if (run.begin >= right) {
                break;
            }
            // Runs are in source columns, so the destination offset is begin - left. Example: run
            // 3..20 with left 10 and right 15 copies columns 10 to 14, five pixels, to block
            // offset 0.
            const int begin = std::max<int>(run.begin, left);
            const int end = std::min<int>(run.end, right);
            if (begin < end) {
                Copier::Copy(to + (begin - left), from + begin, end - begin);
            }
        }
    }
}

// Flattened so that the 32-byte moves are inlined into the run walk.
[[gnu::target("avx2"), gnu::flatten]] void CopyRunsAvx2(PixelValue* block,
                                                       std::ptrdiff_t destPitch,
                                                       const Surface& source,
                                                       const Rect& sourceRect) {
    CopyRuns<Avx2Copier>(block, destPitch, source, sourceRect);
}

using CopyRunsFunction = void (*)(PixelValue*, std::ptrdiff_t, const Surface&, const Rect&);

// Loads the processor feature data before querying it; the AVX2 walker is chosen only where the
// processor reports AVX2.
CopyRunsFunction BestCopyRuns() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? &CopyRunsAvx2 : &CopyRuns<Sse2Copier>;
}

}  // namespace

void CopyBlock(Surface& dest, int destX, int destY, const Surface& source,
               const Rect& sourceRect) {
    const int width = sourceRect.Width();
    // Only when both surfaces are exactly as wide as the block and share a pitch do the rows lie
    // back to back with identical gaps. Then destX and sourceRect.left must be 0, and one memcpy
    // of pitch times height bytes moves the whole block, padding included.
    const bool wholeRows = width == dest.width() && width == source.width() &&
                           dest.pitch() == source.pitch();
    if (wholeRows) {
        // Both blocks are one stretch of memory.
        std::memcpy(dest.MutableRow(destY), source.Row(sourceRect.top),
                    static_cast<std::size_t>(dest.pitch()) * sourceRect.Height());
        return;
    }
    // Otherwise the block is copied row by row with the SSE2 copier, which hands runs of 128 or
    // more pixels to memcpy.
    for (int y = 0; y < sourceRect.Height(); ++y) {
        Sse2Copier::Copy(dest.MutableRow(destY + y) + destX,
                         source.Row(sourceRect.top + y) + sourceRect.left, width);
    }
}

void CopyBlockKeyed(Surface& dest, int destX, int destY, const Surface& source,
                    const Rect& sourceRect) {
    // A source with no key pixels skips the run tables entirely.
    if (source.OpaqueRuns().IsOpaque()) {
        CopyBlock(dest, destX, destY, source, sourceRect);
        return;
    }
    // As a function-local static, the choice is made once, on the first keyed copy, and the
    // language initialises it once even when first calls race.
    static const CopyRunsFunction copyRuns = BestCopyRuns();
    // The walker is given the pitch in pixels, not bytes, because it steps a PixelValue pointer.
    copyRuns(dest.MutableRow(destY) + destX, dest.pitchPixels(), source, sourceRect);
}

namespace {

// Source index for each destination index of the clipped range.
std::vector<int> NearestIndices(int fullBegin, int fullSize, int clipBegin, int clipEnd,
                                int sourceBegin, int sourceSize) {
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(clipEnd - clipBegin));
    for (int d = clipBegin; d < clipEnd; ++d) {
        // Offsets are measured from the unclipped start, so clipping does not shift the sampling.
        // The product is formed in long long to keep it from overflowing int. Example: fullSize 4
        // and sourceSize 2 give offsets 0, 0, 1, 1.
        const long long offset = static_cast<long long>(d - fullBegin) * sourceSize / fullSize;
        indices.push_back(sourceBegin + static_cast<int>(offset));
    }
    return indices;
}

}  // namespace

void StretchBlock(Surface& dest, const Rect& fullDest, const Rect& clippedDest,
                  const Surface& source, const Rect& sourceRect, std::optional<PixelValue> key) {
    // The index tables are built once per axis and then reused for every row and column.
    const std::vector<int> columns =
        NearestIndices(fullDest.left, fullDest.Width(), clippedDest.left, clippedDest.right,
                       sourceRect.left, sourceRect.Width());
    const std::vector<int> rows =
        NearestIndices(fullDest.top, fullDest.Height(), clippedDest.top, clippedDest.bottom,
                       sourceRect.top, sourceRect.Height());
    // With no key, keyBits goes unused because !key lets every pixel through. With a key, source
    // pixels whose colour bits match it are skipped, whatever their fourth byte.
    const PixelValue keyBits = key.value_or(0) & kPixelColorBits;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const PixelValue* from = source.Row(rows[r]);
        PixelValue* to = dest.MutableRow(clippedDest.top + static_cast<int>(r)) + clippedDest.left;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const PixelValue pixel = from[columns[c]];
            if (!key || (pixel & kPixelColorBits) != keyBits) {
                to[c] = pixel;
            }
        }
    }
}

// The rectangle is half-open, so right and bottom are excluded. The fourth byte is overwritten
// with value's.
void FillBlock(Surface& dest, const Rect& rect, PixelValue value) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        PixelValue* row = dest.MutableRow(y);
        std::fill(row + rect.left, row + rect.right, value);
    }
}

}  // namespace quibbo::blit
