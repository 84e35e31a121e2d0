/*
 * Tests FitFrame, which fits the 800 by 600 game frame into a window of any size at the largest
 * size keeping its 4:3 shape, centred with bars on the two free sides, and WindowToGame, which
 * maps a window point back to a game pixel. A Rect here is left, top, right, bottom: 160, 0, 1120,
 * 720 is 960 by 720.
 */
#include "platform/frame_viewport.h"

#include <gtest/gtest.h>

namespace quibbo {
namespace {

struct FitCase {
    int width;
    int height;
    Rect expected;
};

class FrameFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(FrameFit, KeepsTheAspectAndCentres) {
    EXPECT_EQ(FitFrame(GetParam().width, GetParam().height), GetParam().expected);
}

// For 1280 by 720 the scale is 720 / 600 = 1.2, so the frame is 960 wide and (1280 - 960) / 2 =
// 160 from the left; for 1366 by 768 it is 1.28, 1024 wide, 171 from the left.
INSTANTIATE_TEST_SUITE_P(Windows, FrameFit,
                         ::testing::Values(FitCase{800, 600, {0, 0, 800, 600}},
                                           FitCase{1280, 720, {160, 0, 1120, 720}},      // bars left and right
                                           FitCase{1280, 1024, {0, 32, 1280, 992}},      // bars above and below
                                           FitCase{1600, 1200, {0, 0, 1600, 1200}},
                                           FitCase{1366, 768, {171, 0, 1195, 768}}));

struct PointCase {
    Rect viewport;
    double x;
    double y;
    Point expected;
};

class MousePositions : public ::testing::TestWithParam<PointCase> {};

TEST_P(MousePositions, MapToGamePixels) {
    const PointCase& c = GetParam();
    EXPECT_EQ(WindowToGame(c.viewport, c.x, c.y), c.expected);
}

// In the 1.2 viewport a point is moved by the viewport's corner, divided by 1.2, rounded down and
// held inside 0 to 799 and 0 to 599.
INSTANTIATE_TEST_SUITE_P(
    Points, MousePositions,
    ::testing::Values(PointCase{{0, 0, 800, 600}, 10.7, 599.9, {10, 599}},    // 1:1, cut down
                      PointCase{{160, 0, 1120, 720}, 160, 0, {0, 0}},
                      PointCase{{160, 0, 1120, 720}, 1119.5, 719.5, {799, 599}},
                      PointCase{{160, 0, 1120, 720}, 640, 360, {400, 300}},
                      PointCase{{160, 0, 1120, 720}, 161.3, 1.3, {1, 1}},    // 1.2 window pixels a game pixel
                      PointCase{{160, 0, 1120, 720}, 20, 700, {0, 583}},     // on the left bar
                      PointCase{{160, 0, 1120, 720}, 1279, -5, {799, 0}}));  // past the right bar

}  // namespace
}  // namespace quibbo
