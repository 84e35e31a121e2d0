#pragma once
// For each row of a picture, the runs of pixels that a keyed copy draws (those
// that are not the colour key), so the copy moves whole runs with memcpy and
// never looks at a transparent pixel. Built once per picture and key; the
// surface throws it away whenever its pixels may have changed.

#include <cstdint>
#include <span>
#include <vector>

#include "gfx/color_ref.h"

namespace quibbo {

struct OpaqueRun {
    std::int32_t begin;  // first column
    std::int32_t end;    // one past the last column
};

class KeyRuns {
public:
    // `pitch` is in pixels. Pixels are compared on their colour bits only.
    void Build(const PixelValue* pixels, int pitch, int width, int height, PixelValue key);

    std::span<const OpaqueRun> Row(int y) const {
        return {m_runs.data() + m_rowStart[y], m_runs.data() + m_rowStart[y + 1]};
    }
    // No pixel is the key: a keyed copy is a plain one.
    bool IsOpaque() const { return m_opaque; }

private:
    std::vector<OpaqueRun> m_runs;
    bool m_opaque = false;
    std::vector<std::uint32_t> m_rowStart;  // height + 1 entries
};

}  // namespace quibbo
