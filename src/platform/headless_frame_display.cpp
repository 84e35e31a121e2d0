/*
 * Implements the test display: Open succeeds unless that presentation and depth pair was refused.
 * Present counts the call and copies the screen into the kept surface.
 */
#include "platform/headless_frame_display.h"

namespace quibbo {

bool HeadlessFrameDisplay::CanOpen(Presentation presentation, int bitsPerPixel) {
    // Only pairs passed to Refuse fail; every other depth is accepted.
    return m_refused.count({presentation, bitsPerPixel}) == 0;
}

bool HeadlessFrameDisplay::Open(Presentation presentation, int bitsPerPixel) {
    if (!CanOpen(presentation, bitsPerPixel)) {
        return false;
    }
    m_open.emplace(presentation, bitsPerPixel);
    return true;
}

void HeadlessFrameDisplay::Present() {
    ++m_presentCount;
    m_shown.BltFast(0, 0, *Screen(), Screen()->Bounds(), DDBLT_WAIT);
}

}  // namespace quibbo
