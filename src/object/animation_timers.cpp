/*
 * Starts and stops an object's animation timer; the callback holds only a weak pointer, so the
 * timer never keeps the object alive.
 */
#include "object/animation_timers.h"

#include "object/game_object.h"
#include "platform/platform.h"
#include "shell/global_variables.h"

namespace quibbo {

TimerId StartAnimationTimer(int intervalMs, const std::shared_ptr<GameObject>& object) {
    std::weak_ptr<GameObject> weak = object;
    // Shared with the callback because SetTimer returns the id only after the callback exists; a
    // tick acts only while the object's TimerID still equals it.
    auto id = std::make_shared<TimerId>(0);
    *id = Platform().timers().SetTimer(intervalMs, [weak, id] {
        const auto target = weak.lock();
        if (g_bAppActive && target && target->TimerID() == *id) {
            target->UpdateAnimationState();
        }
    });
    return *id;
}

void StopAnimationTimer(TimerId id) {
    Platform().timers().KillTimer(id);
}

}  // namespace quibbo
