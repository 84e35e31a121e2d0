#pragma once
// The start-up window, DeruRizez: the animated character from
// \Info\derurizez\patientobj.txt, drawn every 100 ms onto a picture of its own
// size whose RGB(200,200,200) pixels the window leaves see-through.

#include <memory>

#include "object/i_game_object.h"
#include "platform/timer_service.h"
#include "widgets/form.h"

namespace quibbo {

class Surface;

class StartUpWindow {
public:
    static constexpr int kRedrawIntervalMs = 100;

    StartUpWindow();
    ~StartUpWindow();

    // The load: makes and turns on the character, sizes the window to it and
    // starts the redraw timer. False when the title has no character (the
    // window then stays empty).
    bool Open();
    // Stops the timer, turns the character off and releases it.
    void TurnOff();

    Form& form() { return m_form; }
    // What the window shows; its size is the character's.
    const std::shared_ptr<Surface>& Picture() const { return m_picture; }

    void Redraw();

private:
    Form m_form;
    GameObjectPtr m_character;
    std::shared_ptr<Surface> m_picture;
    std::unique_ptr<DeviceContext> m_dc;
    TimerId m_timer = 0;
};

}  // namespace quibbo
