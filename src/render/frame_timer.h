#pragma once
// The frame clock: one tick, one frame, at most 20 a second. Ticks do nothing
// while the program is in the background or once the source is gone.

#include <memory>

#include "platform/timer_service.h"
#include "render/frame_source.h"

namespace quibbo {

inline constexpr int kFrameIntervalMs = 50;

// The owner kills the timer with Platform().timers().KillTimer(id).
TimerId StartFrameTimer(std::weak_ptr<FrameSource> source);

}  // namespace quibbo
