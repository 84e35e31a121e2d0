/*
 * Checks Surface, a 32-bit pixel picture with plain, keyed and stretched copies, fills, locking,
 * loss and restore. The central test compares each copy, clipped or stretched, keyed or plain,
 * with ExpectedCopy, a per-pixel definition built on a copy of the untouched destination. A
 * parametrised set changes a picture in each supported way after a keyed copy and requires the
 * next keyed copy to draw it as it is now. Other tests pin down nearest-pixel stretching, refused
 * rectangles, overlapping copies, busy and lost surfaces, and the blue-green-red byte order that
 * Lock exposes.
 */
#include "gfx/surface.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

#include "gfx/device_context.h"
#include "support/surface_helpers.h"

namespace quibbo {
namespace {

using testing::FilledSurface;
using testing::kUntouched;
using testing::PatternSurface;

constexpr PixelValue kKey = 0x00C8C8C8;

// What a copy must leave: the plain per-pixel definition, for comparison with
// the clipped, run-by-run and stretched code paths.
Surface ExpectedCopy(const Surface& before, const Rect& destRect, const Surface& source,
                     const Rect& sourceRect, bool keyed) {
    // Starts as a row-by-row copy of the destination, so pixels the copy leaves alone keep their
    // value.
    Surface expected(before.width(), before.height());
    for (int y = 0; y < before.height(); ++y) {
        std::memcpy(expected.MutableRow(y), before.Row(y), before.width() * 4);
    }
    // Only the part of the destination rectangle that lies inside the picture is visited.
    for (int y = std::max(destRect.top, 0); y < std::min(destRect.bottom, before.height()); ++y) {
        for (int x = std::max(destRect.left, 0); x < std::min(destRect.right, before.width());
             ++x) {
            // Each destination pixel takes the source pixel at its proportional place, rounded
            // down; a 64-wide source over 32 columns, for example, takes columns 0, 2, 4 and so
            // on.
            const int sx = sourceRect.left +
                           (x - destRect.left) * sourceRect.Width() / destRect.Width();
            const int sy = sourceRect.top +
                           (y - destRect.top) * sourceRect.Height() / destRect.Height();
            // Source positions outside the source picture leave the destination pixel alone, which
            // is how a source rectangle reaching past its picture is judged.
            if (sx < 0 || sy < 0 || sx >= source.width() || sy >= source.height()) {
                continue;
            }
            const PixelValue pixel = source.Pixel(sx, sy);
            // The key comparison ignores the fourth byte, so a key pixel with 0xFF there is still
            // transparent.
            if (keyed && (pixel & kPixelColorBits) == (*source.ColorKey() & kPixelColorBits)) {
                continue;
            }
            expected.MutableRow(y)[x] = pixel;
        }
    }
    return expected;
}

void ExpectSamePixels(const Surface& actual, const Surface& expected) {
    int mismatches = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            // Only the first five mismatches are reported in detail; the total is checked after
            // the loops.
            if (actual.Pixel(x, y) != expected.Pixel(x, y) && ++mismatches <= 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                              << actual.Pixel(x, y) << ", expected " << expected.Pixel(x, y);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// A 64 by 48 picture with a transparent blob pattern: key pixels on a
// diagonal band, in a hole in the middle and along the whole first row.
std::shared_ptr<Surface> SpritePicture() {
    auto sprite = PatternSurface(64, 48, 3);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            // A pixel becomes a key pixel if (x + y) mod 16 is below 5, if it lies within radius 8
            // of (32, 24), or if it is in row 0.
            const bool band = (x + y) % 16 < 5;
            const bool hole = (x - 32) * (x - 32) + (y - 24) * (y - 24) < 64;
            if (band || hole || y == 0) {
                sprite->MutableRow(y)[x] = kKey;
            }
        }
    }
    sprite->SetColorKey(kKey);
    return sprite;
}

struct CopyCase {
    const char* name;
    Rect dest;
    Rect source;
};

class SurfaceCopy : public ::testing::TestWithParam<std::tuple<CopyCase, bool>> {};

TEST_P(SurfaceCopy, MatchesThePixelByPixelDefinition) {
    const auto& [copy, keyed] = GetParam();
    // The frame is filled with kUntouched, so any pixel the copy should skip visibly keeps that
    // value.
    auto frame = FilledSurface(800, 600, kUntouched);
    const auto sprite = SpritePicture();
    // The expected result is computed before Blt changes the frame.
    const Surface expected = ExpectedCopy(*frame, copy.dest, *sprite, copy.source, keyed);
    EXPECT_EQ(frame->Blt(copy.dest, *sprite, copy.source, DDBLT_WAIT | (keyed ? unsigned{DDBLT_KEYSRC} : 0u)),
              BltResult::DD_OK);
    ExpectSamePixels(*frame, expected);
}

// The clipping cases: past each of the four edges, corners, wholly outside,
// a source rectangle reaching past its picture, and stretches.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceCopy,
    ::testing::Combine(
        ::testing::Values(CopyCase{"inside", {100, 100, 164, 148}, {0, 0, 64, 48}},
                          CopyCase{"left", {-10, 50, 54, 98}, {0, 0, 64, 48}},
                          CopyCase{"right", {770, 50, 834, 98}, {0, 0, 64, 48}},
                          CopyCase{"top", {300, -20, 364, 28}, {0, 0, 64, 48}},
                          CopyCase{"bottom", {300, 580, 364, 628}, {0, 0, 64, 48}},
                          CopyCase{"corner", {-30, -40, 34, 8}, {0, 0, 64, 48}},
                          CopyCase{"outside", {900, 0, 964, 48}, {0, 0, 64, 48}},
                          CopyCase{"part", {10, 10, 30, 25}, {40, 30, 60, 45}},
                          CopyCase{"past source", {10, 10, 74, 58}, {20, 10, 84, 58}},
                          CopyCase{"grown", {-50, 500, 150, 650}, {0, 0, 64, 48}},
                          CopyCase{"shrunk", {790, 10, 822, 34}, {0, 0, 64, 48}},
                          CopyCase{"virtual", {-10, 100, 90, 150}, {5, 5, 6, 6}}),
        ::testing::Bool()),
    [](const auto& info) {
        // The test name is the case name with spaces turned into underscores, plus _keyed or
        // _plain.
        std::string name = std::get<0>(info.param).name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name + (std::get<1>(info.param) ? "_keyed" : "_plain");
    });

TEST(SurfaceClipping, AFrameAtMinusTenStartsFromItsEleventhColumn) {
    Surface frame(800, 600);
    const auto picture = PatternSurface(40, 20);
    // The destination starts at x = -10, so the first ten source columns are cut: frame column 0
    // shows source column 10, and column 30, past the copy, stays 0.
    frame.Blt({-10, 0, 30, 20}, *picture, {0, 0, 40, 20}, DDBLT_WAIT);
    EXPECT_EQ(frame.Pixel(0, 0), picture->Pixel(10, 0));
    EXPECT_EQ(frame.Pixel(29, 19), picture->Pixel(39, 19));
    EXPECT_EQ(frame.Pixel(30, 0), 0u);
}

TEST(SurfaceKeyedCopy, LeavesKeyPixelsUntouchedWhateverTheirFourthByte) {
    auto frame = FilledSurface(4, 1, kUntouched);
    auto sprite = FilledSurface(4, 1, 0x00FF0000);
    sprite->MutableRow(0)[1] = kKey;
    sprite->MutableRow(0)[2] = 0xFF000000 | kKey;  // painted pixels carry 255 there
    sprite->SetColorKey(kKey);
    frame->Blt({0, 0, 4, 1}, *sprite, {0, 0, 4, 1}, DDBLT_KEYSRC | DDBLT_WAIT);
    EXPECT_EQ(frame->Pixel(0, 0), 0x00FF0000u);
    EXPECT_EQ(frame->Pixel(1, 0), kUntouched);
    EXPECT_EQ(frame->Pixel(2, 0), kUntouched);
    EXPECT_EQ(frame->Pixel(3, 0), 0x00FF0000u);
}

TEST(SurfaceKeyedCopy, ReadsRowsAtThePitchOfAnOddWidthPicture) {
    // Thirteen 4-byte pixels give 52 bytes, but the pitch is padded beyond that, so a copy that
    // stepped rows by the width would read the wrong pixels.
    auto sprite = PatternSurface(13, 5, 4);
    for (int y = 0; y < 5; ++y) {
        // Key pixels sit at a different column in each row, plus the last column, so any row
        // misalignment shows.
        sprite->MutableRow(y)[(y * 3) % 13] = kKey;
        sprite->MutableRow(y)[12] = kKey;
    }
    sprite->SetColorKey(kKey);
    ASSERT_GT(sprite->pitch(), 13 * 4);
    auto frame = FilledSurface(20, 8, kUntouched);
    const Surface expected = ExpectedCopy(*frame, {3, 2, 16, 7}, *sprite, {0, 0, 13, 5}, true);
    // BltFast at (3, 2) is compared with the expected result for the 13 by 5 rectangle it covers.
    frame->BltFast(3, 2, *sprite, {0, 0, 13, 5}, DDBLT_KEYSRC);
    ExpectSamePixels(*frame, expected);
}

TEST(SurfaceKeyedCopy, AVirtualFrameOfTheKeyColourDrawsNothing) {
    auto frame = FilledSurface(50, 50, kUntouched);
    auto picture = FilledSurface(8, 8, kKey);
    picture->SetColorKey(kKey);
    // The 1 by 1 source at (0, 0) is a key pixel, stretched over a rectangle that also runs past
    // the frame's top-left corner, so nothing may be drawn.
    frame->Blt({-5, -5, 40, 40}, *picture, {0, 0, 1, 1}, DDBLT_KEYSRC | DDBLT_WAIT);
    ExpectSamePixels(*frame, *FilledSurface(50, 50, kUntouched));
}

// Each way of changing a picture's pixels; a keyed copy afterwards must see the change.
struct PictureChange {
    const char* name;
    std::function<void(std::shared_ptr<Surface>&)> change;
};

class KeyedCopyAfterChange : public ::testing::TestWithParam<PictureChange> {};

TEST_P(KeyedCopyAfterChange, DrawsThePictureAsItIsNow) {
    auto sprite = SpritePicture();
    auto frame = FilledSurface(100, 100, kUntouched);
    frame->Blt({0, 0, 64, 48}, *sprite, {0, 0, 64, 48}, DDBLT_KEYSRC);  // builds the runs
    // The change follows a keyed copy, so the second copy shows whether anything the first one
    // built still drives the drawing.
    GetParam().change(sprite);
    // A fresh frame, so the second copy is judged on its own.
    frame = FilledSurface(100, 100, kUntouched);
    const Surface expected = ExpectedCopy(*frame, {0, 0, 64, 48}, *sprite, {0, 0, 64, 48}, true);
    frame->Blt({0, 0, 64, 48}, *sprite, {0, 0, 64, 48}, DDBLT_KEYSRC);
    ExpectSamePixels(*frame, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeyedCopyAfterChange,
    ::testing::Values(
        PictureChange{"lock",
                      [](auto& sprite) {
                          // Recolouring: every pixel not the key becomes blue, and one key pixel opaque.
                          LockedRect locked;
                          // Lock exposes bytes in blue, green, red order, and 200 in all three is
                          // the key colour.
                          ASSERT_EQ(sprite->Lock({0, 0, 64, 48}, locked), BltResult::DD_OK);
                          for (int y = 0; y < locked.height; ++y) {
                              std::uint8_t* row = locked.bits + y * locked.pitch;
                              for (int x = 0; x < locked.width; ++x) {
                                  std::uint8_t* p = row + x * 4;
                                  if (!(p[0] == 200 && p[1] == 200 && p[2] == 200)) {
                                      // Blue sits in the first byte.
                                      p[0] = 255, p[1] = 0, p[2] = 0;
                                  }
                              }
                          }
                          locked.bits[5 * 4] = 1;  // row 0 was all key
                          sprite->Unlock();
                      }},
        PictureChange{"fill",
                      [](auto& sprite) { sprite->BltColorFill({10, 0, 30, 20}, 0x0000FF00); }},
        PictureChange{"fill with key",
                      [](auto& sprite) { sprite->BltColorFill({0, 10, 64, 20}, kKey); }},
        PictureChange{"copy in",
                      [](auto& sprite) {
                          const auto other = PatternSurface(64, 48, 9);
                          sprite->Blt({0, 0, 64, 48}, *other, {0, 0, 64, 48}, 0);
                      }},
        PictureChange{"device context",
                      [](auto& sprite) {
                          auto dc = GetSurfaceDC(sprite);
                          // One pixel of the all-key top row is drawn over, and one opaque pixel
                          // is turned into the key colour.
                          dc->SetPixel(3, 0, RGB(1, 2, 3));
                          dc->SetPixel(4, 4, RGB(200, 200, 200));
                      }},
        PictureChange{"new key", [](auto& sprite) { sprite->SetColorKey(testing::PatternPixel(7, 7, 3)); }},
        PictureChange{"restore",
                      [](auto& sprite) {
                          // After a restore, the picture's pixels are all 0, as the loss test
                          // shows, so the copy must draw the cleared picture.
                          sprite->MarkLost();
                          sprite->Restore();
                      }}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(SurfaceStretch, TakesTheNearestSourcePixel) {
    const auto picture = PatternSurface(4, 2);
    Surface frame(8, 2);
    // Doubling 4 columns to 8, destination column x shows source column x / 2.
    frame.Blt({0, 0, 8, 2}, *picture, {0, 0, 4, 2}, 0);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(frame.Pixel(x, 1), picture->Pixel(x / 2, 1)) << x;
    }
    Surface half(2, 1);
    // Halving both ways takes columns 0 and 2 of row 0.
    half.Blt({0, 0, 2, 1}, *picture, {0, 0, 4, 2}, 0);
    EXPECT_EQ(half.Pixel(0, 0), picture->Pixel(0, 0));
    EXPECT_EQ(half.Pixel(1, 0), picture->Pixel(2, 0));
}

TEST(SurfaceStretch, RefusesASourceOutsideItsPicture) {
    const auto picture = PatternSurface(4, 4);
    auto frame = FilledSurface(8, 8, kUntouched);
    // A stretched copy whose source rectangle leaves its 4 by 4 picture is refused rather than
    // clipped, as is an empty destination, and the frame stays untouched.
    EXPECT_EQ(frame->Blt({0, 0, 8, 8}, *picture, {2, 2, 6, 6}, 0), BltResult::DDERR_INVALIDRECT);
    EXPECT_EQ(frame->Blt({0, 0, 0, 8}, *picture, {0, 0, 1, 1}, 0), BltResult::DDERR_INVALIDRECT);
    ExpectSamePixels(*frame, *FilledSurface(8, 8, kUntouched));
}

TEST(SurfaceCopyWithinOnePicture, ReadsThePictureAsItWasBefore) {
    auto picture = PatternSurface(10, 1);
    const auto before = PatternSurface(10, 1);
    // Copying the picture onto itself two columns to the right overlaps the source, and must still
    // read the original pixels rather than ones this copy has already written.
    picture->BltFast(2, 0, *picture, {0, 0, 8, 1}, 0);
    for (int x = 2; x < 10; ++x) {
        EXPECT_EQ(picture->Pixel(x, 0), before->Pixel(x - 2, 0));
    }
}

TEST(SurfaceFill, CoversTheRectangleCutToTheSurface) {
    auto surface = FilledSurface(10, 10, kUntouched);
    // The rectangle from x -5 to 3 and y 8 to 20 is cut down to columns 0 to 2 and rows 8 and 9.
    EXPECT_EQ(surface->BltColorFill({-5, 8, 3, 20}, 0x00ABCDEF), BltResult::DD_OK);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(surface->Pixel(x, y), (x < 3 && y >= 8) ? 0x00ABCDEFu : kUntouched);
        }
    }
}

TEST(SurfaceLock, GivesRowsOfBlueGreenRedBytesAtThePitch) {
    Surface surface(5, 3);  // rows are padded: the pitch is more than 5 * 4
    // Fills the single pixel (1, 2).
    surface.BltColorFill({1, 2, 2, 3}, ColorToPixel(RGB(10, 20, 30)));
    LockedRect locked;
    // Locking from (1, 1) gives bits pointing at that pixel, so one pitch further is (1, 2), whose
    // bytes are blue 30, green 20 and red 10.
    ASSERT_EQ(surface.Lock({1, 1, 4, 3}, locked), BltResult::DD_OK);
    EXPECT_GE(locked.pitch, 5 * 4);
    EXPECT_EQ(locked.width, 3);
    const std::uint8_t* pixel = locked.bits + locked.pitch;  // (1, 2)
    EXPECT_EQ(pixel[0], 30);
    EXPECT_EQ(pixel[1], 20);
    EXPECT_EQ(pixel[2], 10);

    // While locked, copies and fills are refused and a second lock too.
    Surface other(5, 3);
    // A locked surface cannot be a copy source either.
    EXPECT_EQ(other.Blt({0, 0, 5, 3}, surface, {0, 0, 5, 3}, 0), BltResult::DDERR_SURFACEBUSY);
    EXPECT_EQ(surface.BltColorFill({0, 0, 1, 1}, 0), BltResult::DDERR_SURFACEBUSY);
    EXPECT_EQ(surface.Lock({0, 0, 1, 1}, locked), BltResult::DDERR_SURFACEBUSY);
    surface.Unlock();
    // After unlocking, a rectangle wider than the 5-pixel surface is refused.
    EXPECT_EQ(surface.Lock({0, 0, 6, 1}, locked), BltResult::DDERR_INVALIDRECT);
}

TEST(SurfaceLoss, RefusesWorkUntilRestoredAndThenHoldsNoPicture) {
    auto picture = PatternSurface(8, 8);
    Surface frame(8, 8);
    // A lost picture refuses copies from it, fills, locks and device contexts.
    picture->MarkLost();
    LockedRect locked;
    EXPECT_EQ(frame.Blt({0, 0, 8, 8}, *picture, {0, 0, 8, 8}, 0), BltResult::DDERR_SURFACELOST);
    EXPECT_EQ(picture->BltColorFill({0, 0, 8, 8}, 1), BltResult::DDERR_SURFACELOST);
    EXPECT_EQ(picture->Lock({0, 0, 8, 8}, locked), BltResult::DDERR_SURFACELOST);
    EXPECT_EQ(GetSurfaceDC(picture), nullptr);
    // Restore succeeds but leaves the pixels at 0 rather than the old pattern, and copies work
    // again.
    EXPECT_EQ(picture->Restore(), BltResult::DD_OK);
    EXPECT_FALSE(picture->IsLost());
    EXPECT_EQ(picture->Pixel(3, 3), 0u);
    EXPECT_EQ(frame.Blt({0, 0, 8, 8}, *picture, {0, 0, 8, 8}, 0), BltResult::DD_OK);
}

}  // namespace
}  // namespace quibbo
