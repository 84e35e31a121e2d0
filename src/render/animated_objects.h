#pragma once
// The animation timer registry: every object whose animation timer runs, keyed
// by that timer's id in decimal. Each object has its own timer; a tick updates
// the objects that hold the ticking id, and nothing while the program is in
// the background.

#include <memory>
#include <string>

#include "base/keyed_list.h"
#include "platform/timer_service.h"

namespace quibbo {

// What a game object shows the animation timers.
class AnimatedObject {
public:
    virtual ~AnimatedObject() = default;
    virtual TimerId TimerID() const = 0;
    virtual void UpdateAnimationState() = 0;
};

// Held weakly: an object released without removing itself is never called.
using AnimatedObjectList = KeyedList<std::weak_ptr<AnimatedObject>>;
extern AnimatedObjectList g_cAnimatedObjects;

std::string AnimationTimerKey(TimerId id);

// Makes a timer whose ticks go to AnimationTimerProc with its own id.
TimerId StartAnimationTimer(int intervalMs);
// Kills the timer and takes its entry out of the registry.
void StopAnimationTimer(TimerId id);
// False when the registry already has an entry for the object's timer.
bool AddAnimatedObject(const std::shared_ptr<AnimatedObject>& object);

// One tick of the animation timer `id`.
void AnimationTimerProc(TimerId id);

}  // namespace quibbo
