#include "platform/qt_form_window.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "gfx/color_ref.h"
#include "gfx/surface.h"

namespace quibbo {
namespace {

Qt::WindowFlags FlagsOf(WindowLook look) {
    // The start-up character stays out of the taskbar. A dialog keeps an entry
    // there, or once minimised it could never be brought back.
    const Qt::WindowFlags common = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    return look == WindowLook::ColorKeyed ? common | Qt::Tool : common | Qt::Window;
}

}  // namespace

QtFormWindow::QtFormWindow(const std::string& title, WindowLook look)
    : QWidget(nullptr, FlagsOf(look)), m_look(look) {
    setWindowTitle(QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size())));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void QtFormWindow::SetGeometry(const Rect& screenRect) {
    setFixedSize(screenRect.Width(), screenRect.Height());
    move(screenRect.left, screenRect.top);
}

void QtFormWindow::Show() {
    showNormal();
    raise();
}

void QtFormWindow::Hide() {
    hide();
}

void QtFormWindow::Minimize() {
    showMinimized();
}

void QtFormWindow::Present(const Surface& picture) {
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        const PixelValue* from = picture.Row(y);
        for (int x = 0; x < picture.width(); ++x) {
            // Qt wants the fourth byte of an opaque picture at 255; ours carries no colour.
            to[x] = from[x] | 0xFF000000u;
        }
    }
    m_image = std::move(image);
    if (m_look == WindowLook::ColorKeyed) {
        const QColor key(GetRValue(kTransparentColor), GetGValue(kTransparentColor),
                         GetBValue(kTransparentColor));
        // The mask image marks the key colour with its "in" bit, which as a
        // window mask leaves exactly those pixels out.
        setMask(QBitmap::fromImage(m_image.createMaskFromColor(key.rgb(), Qt::MaskInColor)));
    }
    update();
}

void QtFormWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void QtFormWindow::Report(WindowMouseAction action, const QMouseEvent& event) {
    const QPointF client = event.position();
    const QPointF screen = event.globalPosition();
    NotifyMouse(
        {action,
         {static_cast<int>(std::floor(client.x())), static_cast<int>(std::floor(client.y()))},
         {static_cast<int>(std::floor(screen.x())), static_cast<int>(std::floor(screen.y()))}});
}

void QtFormWindow::mousePressEvent(QMouseEvent* event) {
    Report(WindowMouseAction::Down, *event);
}

void QtFormWindow::mouseMoveEvent(QMouseEvent* event) {
    Report(WindowMouseAction::Move, *event);
}

void QtFormWindow::mouseReleaseEvent(QMouseEvent* event) {
    Report(WindowMouseAction::Up, *event);
}

void QtFormWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    Report(WindowMouseAction::DoubleClick, *event);
}

void QtFormWindow::closeEvent(QCloseEvent* event) {
    // The form decides what closing means; it hides the window itself.
    event->ignore();
    NotifyClose();
}

void QtFormWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) {
            NotifyRestore();
        }
    }
    QWidget::changeEvent(event);
}

std::unique_ptr<FormWindow> QtWindowService::CreateFormWindow(const std::string& title,
                                                              WindowLook look) {
    return std::make_unique<QtFormWindow>(title, look);
}

Rect QtWindowService::ScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {0, 0, 1024, 768};
    }
    const QRect area = screen->availableGeometry();
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

Point QtWindowService::NewWindowPlace() {
    // As the desktops of old did: a step in from the work area's corner.
    const Rect area = ScreenArea();
    return {area.left + area.Width() / 8, area.top + area.Height() / 8};
}

}  // namespace quibbo
