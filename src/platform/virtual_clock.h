#pragma once
// The headless timer service: time stands still until Advance moves it, and
// due timers then fire in order of due time (ties in the order they were set),
// one at a time, never nested.

#include <map>

#include "platform/timer_service.h"

namespace quibbo {

class VirtualClock final : public TimerService {
public:
    TimerId SetTimer(int intervalMs, TimerCallback callback) override;
    bool KillTimer(TimerId id) override;
    std::int64_t NowMs() const override { return m_nowMs; }

    // Moves the clock forward by `ms`, firing every timer that falls due on the way.
    void Advance(std::int64_t ms);
    std::size_t ActiveTimerCount() const { return m_timers.size(); }

private:
    struct Timer {
        int intervalMs;
        std::int64_t dueMs;
        TimerCallback callback;
    };

    std::int64_t m_nowMs = 0;
    TimerId m_nextId = 1;
    std::map<TimerId, Timer> m_timers;
    bool m_advancing = false;
};

}  // namespace quibbo
