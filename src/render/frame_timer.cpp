/*
 * Starts the frame clock, whose ticks call the source's draw only while the program is active and
 * the source still exists.
 */
#include "render/frame_timer.h"

#include "base/global_variables.h"
#include "platform/platform.h"

namespace quibbo {

TimerId StartFrameTimer(std::weak_ptr<FrameSource> source) {
    return Platform().timers().SetTimer(kFrameIntervalMs, [source = std::move(source)] {
        if (!g_bAppActive) {
            return;
        }
        if (const auto layer = source.lock()) {
            layer->draw();
        }
    });
}

}  // namespace quibbo
