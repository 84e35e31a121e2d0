/*
 * Copies rectangles of pixels between surfaces: a straight row-by-row copy, a colour-keyed copy
 * that moves only the source's opaque runs, a nearest-neighbour stretch that can skip key-coloured
 * pixels, and a solid fill. None of the routines clips or checks bounds, so every rectangle passed
 * in must already lie inside both surfaces; StretchBlock is handed its clipped destination by the
 * caller.
 */
#include "render/blit_routines.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quibbo::blit {

void CopyBlock(Surface& dest, int destX, int destY, const Surface& source,
               const Rect& sourceRect) {
    // Every row copies the same width, so the byte count is worked out once.
    const std::size_t bytes = static_cast<std::size_t>(sourceRect.Width()) * sizeof(PixelValue);
    for (int y = 0; y < sourceRect.Height(); ++y) {
        std::memcpy(dest.MutableRow(destY + y) + destX, source.Row(sourceRect.top + y) + sourceRect.left,
                    bytes);
    }
}

void CopyBlockKeyed(Surface& dest, int destX, int destY, const Surface& source,
                    const Rect& sourceRect) {
    // Each source row has its own list of opaque runs, and only those spans are copied, so the
    // key-coloured gaps leave the destination as it was.
    const KeyRuns& runs = source.OpaqueRuns();
    const int left = sourceRect.left;
    const int right = sourceRect.right;
    // Destination pixel of source column 0 on each row.
    const std::ptrdiff_t shift = destX - left;
    for (int y = 0; y < sourceRect.Height(); ++y) {
        const PixelValue* from = source.Row(sourceRect.top + y);
        // The row pointer is moved back by the rectangle's left edge so that a source column can
        // index it directly. For example, left 10 and destX 100 give a shift of 90, and source
        // column 12 lands on destination column 102.
        PixelValue* to = dest.MutableRow(destY + y) + shift;
        for (const OpaqueRun& run : runs.Row(sourceRect.top + y)) {
            // Stopping at the first run that starts at or past the right edge assumes each row's
            // runs are in ascending column order.
            if (run.begin >= right) {
                break;
            }
            // A run that crosses an edge is cut to [left, right). A run lying wholly to the left
            // gives begin >= end and is skipped.
            const int begin = std::max<int>(run.begin, left);
            const int end = std::min<int>(run.end, right);
            if (begin < end) {
                std::memcpy(to + begin, from + begin,
                            static_cast<std::size_t>(end - begin) * sizeof(PixelValue));
            }
        }
    }
}

namespace {

// Source index for each destination index of the clipped range.
std::vector<int> NearestIndices(int fullBegin, int fullSize, int clipBegin, int clipEnd,
                                int sourceBegin, int sourceSize) {
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(clipEnd - clipBegin));
    for (int d = clipBegin; d < clipEnd; ++d) {
        // The position is scaled against the full, unclipped destination, so a clipped stretch
        // picks the same source pixels the whole stretch would. For example, a full width of 200
        // over a source width of 100 maps d = 7 to 7*100/200 = 3. The product is taken in long
        // long so it cannot overflow int.
        const long long offset = static_cast<long long>(d - fullBegin) * sourceSize / fullSize;
        indices.push_back(sourceBegin + static_cast<int>(offset));
    }
    return indices;
}

}  // namespace

void StretchBlock(Surface& dest, const Rect& fullDest, const Rect& clippedDest,
                  const Surface& source, const Rect& sourceRect, std::optional<PixelValue> key) {
    const std::vector<int> columns =
        NearestIndices(fullDest.left, fullDest.Width(), clippedDest.left, clippedDest.right,
                       sourceRect.left, sourceRect.Width());
    const std::vector<int> rows =
        NearestIndices(fullDest.top, fullDest.Height(), clippedDest.top, clippedDest.bottom,
                       sourceRect.top, sourceRect.Height());
    // Only the colour bits are compared, so other bits in a pixel do not stop a key match. Without
    // a key, keyBits is never used.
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

// Rows run over [top, bottom) and columns over [left, right).
void FillBlock(Surface& dest, const Rect& rect, PixelValue value) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        PixelValue* row = dest.MutableRow(y);
        std::fill(row + rect.left, row + rect.right, value);
    }
}

}  // namespace quibbo::blit
