#pragma once
// Timers on the Qt event loop of the program's one thread.

#include <QElapsedTimer>
#include <map>
#include <memory>

#include "platform/timer_service.h"

class QTimer;

namespace quibbo {

class QtTimerService final : public TimerService {
public:
    QtTimerService();
    ~QtTimerService() override;

    TimerId SetTimer(int intervalMs, TimerCallback callback) override;
    bool KillTimer(TimerId id) override;
    std::int64_t NowMs() const override { return m_clock.elapsed(); }

private:
    QElapsedTimer m_clock;
    TimerId m_nextId = 1;
    std::map<TimerId, QTimer*> m_timers;  // owned; deleted later when killed
};

}  // namespace quibbo
