/*
 * Checks how QtFrameWindow shows the game's 800 by 600 frame and maps mouse input back onto it.
 * Each test paints a known pattern into the window's Screen surface, presents it, and grabs what
 * the widget shows. Full screen scales the frame to the test screen's height and adds black bars
 * at the sides; window mode shows it one to one and frameless.
 */
#include "platform/qt_frame_window.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <vector>

#include "support/qt_application.h"

namespace quibbo {
namespace {

// A frame with a red left half, a blue right half and a green pixel at (799, 599).
void PaintFrame(FrameDisplay& window) {
    Surface& screen = *window.Screen();
    // Fill rectangles give left, top, right, bottom with right and bottom excluded, so column 400
    // starts the blue and the last fill covers one pixel.
    screen.BltColorFill({0, 0, 400, 600}, ColorToPixel(RGB(255, 0, 0)));
    screen.BltColorFill({400, 0, 800, 600}, ColorToPixel(RGB(0, 0, 255)));
    screen.BltColorFill({799, 599, 800, 600}, ColorToPixel(RGB(0, 255, 0)));
    window.Present();
}

QImage WhatTheWindowShows(QtFrameWindow& window) {
    // Pending events run first so the presented frame is painted before the grab.
    QCoreApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class FrameWindow : public ::testing::Test {
protected:
    // Members are built in declaration order, so this must stay above window.
    QApplication& application = testing::TestApplication();  // before any widget
    QtFrameWindow window;
};

TEST_F(FrameWindow, FullScreenScalesTheFrameAndLetterBoxesIt) {
    ASSERT_TRUE(window.Open(Presentation::FullScreen, 32));
    PaintFrame(window);
    const QImage shown = WhatTheWindowShows(window);
    ASSERT_EQ(shown.size(), QSize(1280, 720));
    // 800 by 600 scaled by 1.2 to 960 by 720, with bars of 160 pixels at the sides.
    EXPECT_EQ(shown.pixel(159, 360), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(160, 0), qRgb(255, 0, 0));
    // Red ends at 160 + 400 * 1.2 = 640; the boundary column itself is not checked.
    EXPECT_EQ(shown.pixel(639, 719), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(641, 0), qRgb(0, 0, 255));
    // The corner pixel covers 1118.8 to 1120 across and 718.8 to 720 down, so (1119,719) is green
    // and (1118,717) blue.
    EXPECT_EQ(shown.pixel(1119, 719), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(1118, 717), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(1120, 360), qRgb(0, 0, 0));
}

TEST_F(FrameWindow, WindowModeShowsTheFrameOneToOne) {
    ASSERT_TRUE(window.Open(Presentation::Window, 32));
    PaintFrame(window);
    const QImage shown = WhatTheWindowShows(window);
    ASSERT_EQ(shown.size(), QSize(800, 600));
    EXPECT_EQ(shown.pixel(399, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(400, 0), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(799, 599), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(798, 599), qRgb(0, 0, 255));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(FrameWindow, ReportsMousePositionsInGamePixels) {
    ASSERT_TRUE(window.Open(Presentation::FullScreen, 32));
    QCoreApplication::processEvents();
    std::vector<std::pair<MouseAction, Point>> heard;
    window.SetMouseListener([&](MouseAction action, Point at) { heard.emplace_back(action, at); });
    const auto send = [&](QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    };
    // Points map back as (x - 160) / 1.2 and y / 1.2: (640,360) gives (400,300); (161.3,1.3) gives
    // 1.08 both ways and reports (1,1); (1279,719) lies in the right bar and is held to (799,599).
    send(QEvent::MouseButtonPress, {640, 360});
    send(QEvent::MouseMove, {161.3, 1.3});
    send(QEvent::MouseButtonRelease, {1279, 719});
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], std::make_pair(MouseAction::Down, Point{400, 300}));
    EXPECT_EQ(heard[1], std::make_pair(MouseAction::Move, Point{1, 1}));
    EXPECT_EQ(heard[2], std::make_pair(MouseAction::Up, Point{799, 599}));
}

}  // namespace
}  // namespace quibbo
