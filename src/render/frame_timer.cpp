#include "render/frame_timer.h"

#include "platform/platform.h"
#include "shell/global_variables.h"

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
