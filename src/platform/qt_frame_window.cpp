/*
 * Shows the game's fixed-size frame in a Qt widget and turns desktop input into game events.
 * Present copies the frame from Screen() into m_shown and schedules a repaint. paintEvent scales
 * m_shown into the rectangle FitFrame gives for the widget's size, and mouse positions map back
 * through WindowToGame with that same rectangle, so clicks land on the game pixels drawn under
 * them.
 */
#include "platform/qt_frame_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/frame_viewport.h"

namespace quibbo {

QtFrameWindow::QtFrameWindow(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint),
      m_shown(kFrameWidth, kFrameHeight, QImage::Format_RGB32) {
    // Stays black until the first Present, so an early paint shows no stray pixels; paintEvent
    // covers every pixel itself, which WA_OpaquePaintEvent relies on.
    m_shown.fill(Qt::black);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without focus, keyPressEvent would receive no keys.
    setFocusPolicy(Qt::StrongFocus);
}

// Qt shows our pixels in any depth the display has, so only a missing screen stops us.
bool QtFrameWindow::CanOpen(Presentation, int) {
    return QGuiApplication::primaryScreen() != nullptr;
}

// Returns false, showing nothing, only when there is no primary screen; both arguments pass
// through to CanOpen, which ignores them.
bool QtFrameWindow::Open(Presentation presentation, int bitsPerPixel) {
    if (!CanOpen(presentation, bitsPerPixel)) {
        return false;
    }
    if (presentation == Presentation::FullScreen) {
        // Without a window manager full screen is only a wish: cover the screen ourselves.
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        showFullScreen();
    } else {
        setFixedSize(kFrameWidth, kFrameHeight);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        move(screen.center() - QPoint(kFrameWidth / 2, kFrameHeight / 2));
        showNormal();
    }
    return true;
}

void QtFrameWindow::Close() {
    hide();
}

void QtFrameWindow::Present() {
    const Surface& screen = *Screen();
    for (int y = 0; y < kFrameHeight; ++y) {
        const PixelValue* from = screen.Row(y);
        auto* to = reinterpret_cast<QRgb*>(m_shown.scanLine(y));
        for (int x = 0; x < kFrameWidth; ++x) {
            // Qt wants the fourth byte of an opaque picture at 255; ours carries no colour.
            to[x] = from[x] | 0xFF000000;
        }
    }
    update();
}

void QtFrameWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Rect area = FitFrame(width(), height());
    const QRect target(area.left, area.top, area.Width(), area.Height());
    // The bars around the frame.
    painter.fillRect(QRect(0, 0, width(), area.top), Qt::black);
    // Bands above, below, left and right of the frame rectangle; they overlap at the corners,
    // which changes nothing since all are black.
    painter.fillRect(QRect(0, area.bottom, width(), height() - area.bottom), Qt::black);
    painter.fillRect(QRect(0, 0, area.left, height()), Qt::black);
    painter.fillRect(QRect(area.right, 0, width() - area.right, height()), Qt::black);
    painter.drawImage(target, m_shown);
}

void QtFrameWindow::NotifyMouse(MouseAction action, const QMouseEvent& event) {
    if (m_mouseListener) {
        const QPointF at = event.position();
        m_mouseListener(action, WindowToGame(FitFrame(width(), height()), at.x(), at.y()));
    }
}

void QtFrameWindow::mousePressEvent(QMouseEvent* event) {
    NotifyMouse(MouseAction::Down, *event);
}

void QtFrameWindow::mouseMoveEvent(QMouseEvent* event) {
    NotifyMouse(MouseAction::Move, *event);
}

void QtFrameWindow::mouseReleaseEvent(QMouseEvent* event) {
    NotifyMouse(MouseAction::Up, *event);
}

void QtFrameWindow::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Only the first UTF-16 unit of the key's text is passed on. A key with no text other than
    // Escape, such as an arrow, is dropped.
    if (m_keyListener && !text.isEmpty()) {
        m_keyListener(text.at(0).unicode());
    } else if (m_keyListener && event->key() == Qt::Key_Escape) {
        m_keyListener(27);
    }
}

void QtFrameWindow::closeEvent(QCloseEvent* event) {
    // The base handler accepts the close, so the window goes away, and the listener runs
    // afterwards.
    QWidget::closeEvent(event);
    if (m_closeListener) {
        m_closeListener();
    }
}

}  // namespace quibbo
