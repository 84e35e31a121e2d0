#pragma once
// Repeating timers on the program's one thread, and its millisecond clock.
// Every engine timer (frame, animation, subgames) goes through this service,
// so the headless virtual clock can drive a whole game deterministically.

#include <cstdint>
#include <functional>

namespace quibbo {

using TimerId = int;  // 0 is never a timer
using TimerCallback = std::function<void()>;

// Shorter intervals are raised to this, as the desktop's own timers do.
inline constexpr int kMinimumTimerIntervalMs = 10;

class TimerService {
public:
    virtual ~TimerService() = default;

    // Calls back every `intervalMs` until killed.
    virtual TimerId SetTimer(int intervalMs, TimerCallback callback) = 0;
    // False when there was no such timer. A timer killed from inside any
    // callback never fires again.
    virtual bool KillTimer(TimerId id) = 0;
    virtual std::int64_t NowMs() const = 0;
};

}  // namespace quibbo
