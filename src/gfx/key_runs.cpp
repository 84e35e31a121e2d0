/*
 * Build scans each row once, alternating between skipping key pixels and gathering a run of other
 * pixels, and appends every run to one flat list. m_rowStart, seeded with 0, records where each
 * row's runs begin, so Row(y) is the slice between entries y and y+1. m_opaque stays true only
 * when every run spans the full width.
 */
#include "gfx/key_runs.h"

namespace quibbo {

void KeyRuns::Build(const PixelValue* pixels, int pitch, int width, int height, PixelValue key) {
    m_runs.clear();
    m_rowStart.assign(1, 0);
    m_rowStart.reserve(static_cast<std::size_t>(height) + 1);
    key &= kPixelColorBits;
    m_opaque = true;
    for (int y = 0; y < height; ++y) {
        const PixelValue* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        int x = 0;
        while (x < width) {
            while (x < width && (row[x] & kPixelColorBits) == key) {
                ++x;
            }
            const int begin = x;
            while (x < width && (row[x] & kPixelColorBits) != key) {
                ++x;
            }
            if (x > begin) {
                m_runs.push_back({begin, x});
            }
            // Example: a 5-wide row with the key at column 2 first finds run 0..2, which does not
            // reach 5, so m_opaque turns false.
            m_opaque = m_opaque && begin == 0 && x == width;
        }
        m_rowStart.push_back(static_cast<std::uint32_t>(m_runs.size()));
    }
}

}  // namespace quibbo
