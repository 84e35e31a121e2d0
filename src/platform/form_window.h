#pragma once
// The desktop window a dialog or the start-up character lives in. The dialog
// draws its whole client area itself and hands the picture over; the window
// reports the mouse in client and screen pixels. Windows come from the
// window service, which also says where windows may go on the screen.

#include <functional>
#include <memory>
#include <string>

#include "gfx/rect.h"

namespace quibbo {

class Surface;

enum class WindowLook {
    Dialog,      // borderless, its picture as it is
    ColorKeyed,  // borderless, its RGB(200,200,200) pixels see-through
};

enum class WindowMouseAction { Down, Move, Up, DoubleClick };

struct WindowMouseEvent {
    WindowMouseAction action;
    Point client;  // in the window's client area
    Point screen;
};

class FormWindow {
public:
    virtual ~FormWindow() = default;

    // Where the client area goes on the screen, and its size.
    virtual void SetGeometry(const Rect& screenRect) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Minimize() = 0;
    // The client area as it should look now; the window keeps a copy.
    virtual void Present(const Surface& picture) = 0;

    void SetMouseListener(std::function<void(const WindowMouseEvent&)> listener) {
        m_onMouse = std::move(listener);
    }
    // The desktop asks the window to close (the window stays until told to hide).
    void SetCloseListener(std::function<void()> listener) { m_onClose = std::move(listener); }
    // The desktop brought a minimised window back.
    void SetRestoreListener(std::function<void()> listener) { m_onRestore = std::move(listener); }

protected:
    void NotifyMouse(const WindowMouseEvent& event) {
        if (m_onMouse) {
            m_onMouse(event);
        }
    }
    void NotifyClose() {
        if (m_onClose) {
            m_onClose();
        }
    }
    void NotifyRestore() {
        if (m_onRestore) {
            m_onRestore();
        }
    }

private:
    std::function<void(const WindowMouseEvent&)> m_onMouse;
    std::function<void()> m_onClose;
    std::function<void()> m_onRestore;
};

class WindowService {
public:
    virtual ~WindowService() = default;

    virtual std::unique_ptr<FormWindow> CreateFormWindow(const std::string& title,
                                                         WindowLook look) = 0;
    // The part of the screen windows are centred in.
    virtual Rect ScreenArea() = 0;
    // Where the desktop would put a new window's top-left corner.
    virtual Point NewWindowPlace() = 0;
};

}  // namespace quibbo
