#include "platform/virtual_clock.h"

#include <algorithm>

#include "base/diagnostics.h"

namespace quibbo {

TimerId VirtualClock::SetTimer(int intervalMs, TimerCallback callback) {
    const int interval = std::max(intervalMs, kMinimumTimerIntervalMs);
    const TimerId id = m_nextId++;
    m_timers.emplace(id, Timer{interval, m_nowMs + interval, std::move(callback)});
    return id;
}

bool VirtualClock::KillTimer(TimerId id) {
    return m_timers.erase(id) > 0;
}

void VirtualClock::Advance(std::int64_t ms) {
    if (m_advancing) {
        ReportProblem("the virtual clock was advanced from inside a timer; ignored");
        return;
    }
    m_advancing = true;
    const std::int64_t target = m_nowMs + std::max<std::int64_t>(ms, 0);
    for (;;) {
        // Ids grow with creation, so the first of equal due times is the oldest timer.
        auto next = m_timers.end();
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
            if (it->second.dueMs <= target &&
                (next == m_timers.end() || it->second.dueMs < next->second.dueMs)) {
                next = it;
            }
        }
        if (next == m_timers.end()) {
            break;
        }
        m_nowMs = next->second.dueMs;
        next->second.dueMs += next->second.intervalMs;
        // The callback may kill this very timer: call a copy.
        TimerCallback callback = next->second.callback;
        callback();
    }
    m_nowMs = target;
    m_advancing = false;
}

}  // namespace quibbo
