#pragma once
// Windows without a desktop: a 1024 by 768 screen, new windows at (64, 64),
// and windows that only remember what they were told, so every dialog runs in
// tests and in the replay harness.

#include <optional>

#include "platform/form_window.h"

namespace quibbo {

class HeadlessFormWindow final : public FormWindow {
public:
    void SetGeometry(const Rect& screenRect) override { m_geometry = screenRect; }
    void Show() override { m_state = State::Shown; }
    void Hide() override { m_state = State::Hidden; }
    void Minimize() override { m_state = State::Minimized; }
    void Present(const Surface&) override { ++m_presentCount; }

    enum class State { Hidden, Shown, Minimized };
    State state() const { return m_state; }
    const Rect& geometry() const { return m_geometry; }
    int presentCount() const { return m_presentCount; }

    // What the desktop would report, for tests.
    void SimulateMouse(const WindowMouseEvent& event) { NotifyMouse(event); }
    void SimulateClose() { NotifyClose(); }
    void SimulateRestore() { NotifyRestore(); }

private:
    State m_state = State::Hidden;
    Rect m_geometry;
    int m_presentCount = 0;
};

class HeadlessWindowService final : public WindowService {
public:
    std::unique_ptr<FormWindow> CreateFormWindow(const std::string&, WindowLook) override {
        return std::make_unique<HeadlessFormWindow>();
    }
    Rect ScreenArea() override { return {0, 0, 1024, 768}; }
    Point NewWindowPlace() override { return {64, 64}; }
};

}  // namespace quibbo
