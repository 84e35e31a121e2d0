#pragma once
// A star that crosses the window mode's screen: it moves on each time it is drawn there.

#include "types/game_object_wrapper.h"

namespace quibbo {

class shootingStar final : public GameObjectWrapper {
public:
    static constexpr Int16 kStepPerDraw = 20;

    void Refresh(DeviceContext& surface, Int16 offsetX, Int16 offsetY) override {
        m_inner->Setxpos(AddInt16(m_inner->xpos(), kStepPerDraw));
        m_inner->Refresh(surface, offsetX, offsetY);
    }
};

}  // namespace quibbo
