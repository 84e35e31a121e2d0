/*
 * Checks DrawTransparent, which copies a block onto a destination but leaves out every pixel of
 * one transparent colour. The result is compared with the plain per-pixel rule, at placements
 * inside and partly outside the destination. The source's background colour must be the same after
 * the call as before it. An all-transparent block must leave the destination exactly as it was,
 * fourth bytes included.
 */
#include "gfx/draw_transparent.h"

#include <gtest/gtest.h>

#include "support/surface_helpers.h"

namespace quibbo {
namespace {

constexpr ColorRef kGrey = RGB(200, 200, 200);

struct Placement {
    int x;
    int y;
};

class DrawTransparentCopy : public ::testing::TestWithParam<Placement> {};

// The mask method must come to "copy every pixel that is not the transparent colour".
TEST_P(DrawTransparentCopy, EqualsCopyingEveryPixelThatIsNotTransparent) {
    const Placement at = GetParam();
    DeviceContext face(std::make_shared<Bitmap>(testing::PatternSurface(32, 32, 5), BitmapFormat::Color));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Sprinkles the grey over the face in a fixed pattern and fills its first two rows
            // with it.
            if ((x * x + y * 3) % 7 < 3 || y < 2) {
                face.SetPixel(x, y, kGrey);
            }
        }
    }
    face.SetPixel(5, 5, RGB(200, 200, 201));  // near the grey is not the grey
    DeviceContext suit(std::make_shared<Bitmap>(testing::PatternSurface(64, 128, 8), BitmapFormat::Color));
    // A distinctive background colour is set so the test can see that the call puts it back.
    const ColorRef background = face.SetBkColor(RGB(9, 9, 9));

    DrawTransparent(suit, face, at.x, at.y, 32, 32, kGrey);

    EXPECT_EQ(face.GetBkColor(), RGB(9, 9, 9)) << "the source's background colour is restored";
    face.SetBkColor(background);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int fx = x - at.x;
            const int fy = y - at.y;
            const bool onFace = fx >= 0 && fy >= 0 && fx < 32 && fy < 32;
            // The expected pixel is the face's where the face lies over the suit and is not
            // exactly the grey, and otherwise the suit's untouched pattern.
            const ColorRef expected = onFace && face.GetPixel(fx, fy) != kGrey
                                          ? face.GetPixel(fx, fy)
                                          : PixelToColor(testing::PatternPixel(x, y, 8));
            ASSERT_EQ(suit.GetPixel(x, y), expected) << x << ", " << y;
        }
    }
}

// Centred over the suit's top, and moved up and right past its edge.
INSTANTIATE_TEST_SUITE_P(Places, DrawTransparentCopy,
                         ::testing::Values(Placement{16, 0}, Placement{19, -2}, Placement{40, 100}));

TEST(DrawTransparent, AnAllTransparentBlockLeavesTheDestinationUnchanged) {
    DeviceContext face(Bitmap::MakeColor(8, 8));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            face.SetPixel(x, y, kGrey);
        }
    }
    auto suit = testing::PatternSurface(16, 16);
    // A nonzero fourth byte at (3, 3) checks that even that byte survives under the transparent
    // block.
    suit->MutableRow(3)[3] |= 0xFF000000;
    DeviceContext dest(std::make_shared<Bitmap>(suit, BitmapFormat::Color));
    DrawTransparent(dest, face, 2, 2, 8, 8, kGrey);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const PixelValue fourth = (x == 3 && y == 3) ? 0xFF000000 : 0;
            ASSERT_EQ(suit->Pixel(x, y), fourth | testing::PatternPixel(x, y)) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace quibbo
