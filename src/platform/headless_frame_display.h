#pragma once
// The main window without a desktop: it keeps the last frame shown, and tests
// can make a presentation or a colour depth unavailable.

#include <optional>
#include <set>
#include <utility>

#include "platform/frame_display.h"

namespace quibbo {

class HeadlessFrameDisplay final : public FrameDisplay {
public:
    bool CanOpen(Presentation presentation, int bitsPerPixel) override;
    bool Open(Presentation presentation, int bitsPerPixel) override;
    void Close() override { m_open.reset(); }
    void Present() override;

    void Refuse(Presentation presentation, int bitsPerPixel) {
        m_refused.emplace(presentation, bitsPerPixel);
    }

    // The presentation and depth in force, if open.
    const std::optional<std::pair<Presentation, int>>& OpenedAs() const { return m_open; }
    int PresentCount() const { return m_presentCount; }
    // A copy of the screen as last presented (black before the first).
    const Surface& Shown() const { return m_shown; }

private:
    std::set<std::pair<Presentation, int>> m_refused;
    std::optional<std::pair<Presentation, int>> m_open;
    int m_presentCount = 0;
    Surface m_shown{kFrameWidth, kFrameHeight};
};

}  // namespace quibbo
