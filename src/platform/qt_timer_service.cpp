#include "platform/qt_timer_service.h"

#include <QTimer>
#include <algorithm>

namespace quibbo {

QtTimerService::QtTimerService() {
    m_clock.start();
}

QtTimerService::~QtTimerService() {
    for (auto& [id, timer] : m_timers) {
        delete timer;
    }
}

TimerId QtTimerService::SetTimer(int intervalMs, TimerCallback callback) {
    const TimerId id = m_nextId++;
    auto* timer = new QTimer();
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(std::max(intervalMs, kMinimumTimerIntervalMs));
    QObject::connect(timer, &QTimer::timeout, [this, id, callback = std::move(callback)] {
        // A callback earlier in the same event-loop pass may have killed us.
        if (m_timers.count(id) != 0) {
            callback();
        }
    });
    m_timers.emplace(id, timer);
    timer->start();
    return id;
}

bool QtTimerService::KillTimer(TimerId id) {
    const auto it = m_timers.find(id);
    if (it == m_timers.end()) {
        return false;
    }
    it->second->stop();
    // We may be inside this timer's own callback.
    it->second->deleteLater();
    m_timers.erase(it);
    return true;
}

}  // namespace quibbo
