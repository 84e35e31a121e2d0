#include "render/animated_objects.h"

#include <memory>

#include "base/global_variables.h"
#include "platform/platform.h"

namespace quibbo {

AnimatedObjectList g_cAnimatedObjects;

std::string AnimationTimerKey(TimerId id) {
    return std::to_string(id);
}

TimerId StartAnimationTimer(int intervalMs) {
    // The id is only known once the timer exists; the callback reads it from here.
    auto id = std::make_shared<TimerId>(0);
    *id = Platform().timers().SetTimer(intervalMs, [id] { AnimationTimerProc(*id); });
    return *id;
}

void StopAnimationTimer(TimerId id) {
    Platform().timers().KillTimer(id);
    g_cAnimatedObjects.Remove(AnimationTimerKey(id));
}

bool AddAnimatedObject(const std::shared_ptr<AnimatedObject>& object) {
    const std::string key = AnimationTimerKey(object->TimerID());
    // A live timer's id is unique, so an entry under it is left from an object
    // that went without removing itself: the new one takes its place.
    if (const auto* old = g_cAnimatedObjects.Find(key); old != nullptr && old->expired()) {
        g_cAnimatedObjects.Remove(key);
    }
    return g_cAnimatedObjects.Add(key, object);
}

void AnimationTimerProc(TimerId id) {
    if (!g_bAppActive) {
        return;
    }
    // An update may start or stop animations, changing the registry under us.
    for (const auto& weak : g_cAnimatedObjects.Items()) {
        const auto object = weak.lock();
        if (object && object->TimerID() == id) {
            object->UpdateAnimationState();
        }
    }
}

}  // namespace quibbo
