#pragma once
// The main game window on the desktop. Full screen, it shows the frame scaled
// to fit with its aspect kept and black bars beside or below; as a window, it
// is 800 by 600 pixels, borderless, in the middle of the screen. Mouse
// positions reach the listeners in game pixels.

#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/frame_display.h"

namespace quibbo {

enum class MouseAction { Down, Move, Up };

class QtFrameWindow final : public QWidget, public FrameDisplay {
public:
    explicit QtFrameWindow(QWidget* parent = nullptr);

    bool CanOpen(Presentation presentation, int bitsPerPixel) override;
    bool Open(Presentation presentation, int bitsPerPixel) override;
    void Close() override;
    void Present() override;

    void SetMouseListener(std::function<void(MouseAction, Point)> listener) {
        m_mouseListener = std::move(listener);
    }
    // Called with the character code of each key press (27 for Escape).
    void SetKeyListener(std::function<void(int)> listener) { m_keyListener = std::move(listener); }
    // The desktop closes the window (the game then shuts down).
    void SetCloseListener(std::function<void()> listener) { m_closeListener = std::move(listener); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void NotifyMouse(MouseAction action, const QMouseEvent& event);

    QImage m_shown;
    std::function<void(MouseAction, Point)> m_mouseListener;
    std::function<void(int)> m_keyListener;
    std::function<void()> m_closeListener;
};

}  // namespace quibbo
