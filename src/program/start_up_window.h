#pragma once
// The start-up window's content: the animated character from
// \Info\derurizez\patientobj.txt, drawn every 100 ms onto a picture of its own
// size whose RGB(200,200,200) pixels the window leaves see-through.

#include <memory>

#include "object/i_game_object.h"
#include "platform/timer_service.h"

namespace quibbo {

class Surface;

class StartUpWindow {
public:
    static constexpr int kRedrawIntervalMs = 100;

    StartUpWindow();
    ~StartUpWindow();

    // Makes and turns on the character, and starts the redraw timer. False when
    // the title has no character (the window then stays empty).
    bool Open();
    // Stops the timer, turns the character off and releases it.
    void TurnOff();

    // What the window shows; its size is the character's.
    const std::shared_ptr<Surface>& Picture() const { return m_picture; }
    // Called after every redraw, for the window to show the picture.
    void SetRedrawListener(std::function<void()> listener) { m_onRedraw = std::move(listener); }

    void Redraw();

private:
    GameObjectPtr m_character;
    std::shared_ptr<Surface> m_picture;
    std::unique_ptr<DeviceContext> m_dc;
    TimerId m_timer = 0;
    std::function<void()> m_onRedraw;
};

}  // namespace quibbo
