#pragma once
// Dialogs and the start-up character on the desktop: borderless Qt windows
// that show the picture their form drew and report the mouse to it.

#include <QImage>
#include <QWidget>

#include "platform/form_window.h"

namespace quibbo {

class QtFormWindow final : public QWidget, public FormWindow {
public:
    QtFormWindow(const std::string& title, WindowLook look);

    void SetGeometry(const Rect& screenRect) override;
    void Show() override;
    void Hide() override;
    void Minimize() override;
    void Present(const Surface& picture) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Report(WindowMouseAction action, const QMouseEvent& event);

    WindowLook m_look;
    QImage m_image;
};

class QtWindowService final : public WindowService {
public:
    std::unique_ptr<FormWindow> CreateFormWindow(const std::string& title,
                                                 WindowLook look) override;
    Rect ScreenArea() override;
    Point NewWindowPlace() override;
};

}  // namespace quibbo
