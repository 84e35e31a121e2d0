#pragma once
// The object side of animation timers: an object's timer ticks its
// UpdateAnimationState while the program is in front; a released object is
// never called.

#include <memory>

#include "platform/timer_service.h"

namespace quibbo {

class GameObject;

TimerId StartAnimationTimer(int intervalMs, const std::shared_ptr<GameObject>& object);
void StopAnimationTimer(TimerId id);

}  // namespace quibbo
