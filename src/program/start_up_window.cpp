/*
 * Shows the start-up character in a colour-keyed window that redraws on a timer. Open loads the
 * character, sizes the window to it and starts the timer. TurnOff stops the timer and releases the
 * character, and it runs again from the destructor.
 */
#include "program/start_up_window.h"

#include "base/global_variables.h"
#include "gfx/bitmap.h"
#include "gfx/color_ref.h"
#include "gfx/device_context.h"
#include "gfx/surface.h"
#include "object/object_factory.h"
#include "platform/platform.h"

namespace quibbo {

StartUpWindow::StartUpWindow() : m_form("DeruRizez", "Deru Rizez", 1, 1, WindowLook::ColorKeyed) {
    m_form.SetBackColor(kTransparentColor);
    const Point place = Platform().windows().NewWindowPlace();
    m_form.MoveTo(place.x, place.y);
}

StartUpWindow::~StartUpWindow() {
    TurnOff();
}

bool StartUpWindow::Open() {
    // A placeholder size until the character says how big it is.
    m_picture = std::make_shared<Surface>(1, 1);
    // The device context must exist before the character is made, because CreateGameObject
    // receives it.
    m_dc =
        std::make_unique<DeviceContext>(std::make_shared<Bitmap>(m_picture, BitmapFormat::Color));
    m_character =
        CreateGameObject(g_strAppPath + "\\Info\\derurizez\\patientobj.txt", m_dc.get(), {});
    if (!m_character) {
        return false;
    }
    // The size is at least 1×1, so a character reporting zero size still gets a valid surface.
    m_picture = std::make_shared<Surface>(std::max<int>(1, m_character->width()),
                                          std::max<int>(1, m_character->height()));
    m_dc->SelectObject(std::make_shared<Bitmap>(m_picture, BitmapFormat::Color));
    m_form.Resize(m_picture->width(), m_picture->height());
    m_form.SetBackground(m_picture);
    m_character->SetDrawingSurface(m_dc.get());
    m_character->TurnOn();
    m_timer = Platform().timers().SetTimer(kRedrawIntervalMs, [this] { Redraw(); });
    // One immediate draw means the first frame does not wait for the timer.
    Redraw();
    return true;
}

void StartUpWindow::Redraw() {
    if (!m_character) {
        return;
    }
    // Filling with the transparent colour clears the last frame and leaves everything outside the
    // character see-through.
    m_picture->BltColorFill(m_picture->Bounds(), ColorToPixel(kTransparentColor));
    m_character->Refresh(*m_dc, 0, 0);
    m_form.Changed();
    m_form.Refresh();
}

void StartUpWindow::TurnOff() {
    // The timer goes first so that no Redraw runs against a released character; both steps are
    // skipped when already done.
    if (m_timer != 0) {
        Platform().timers().KillTimer(m_timer);
        m_timer = 0;
    }
    if (m_character) {
        m_character->TurnOff();
        m_character->Release(true);
        m_character.reset();
    }
}

}  // namespace quibbo
