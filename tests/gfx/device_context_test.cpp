/*
 * Checks the device-context layer over bitmaps. It covers raster operations on 32-bit pixels and
 * copies between colour and monochrome bitmaps that go through the background and text colours. It
 * also covers pixel access with red in a colour's low byte, clipping of copies, the format of
 * compatible bitmaps, and polygon region fills. Each test builds small bitmaps, draws through
 * DeviceContext, BitBlt or FillRgn, and reads the pixels back.
 */
#include "gfx/device_context.h"

#include <gtest/gtest.h>

#include "gfx/bit_blt.h"
#include "support/surface_helpers.h"

namespace quibbo {
namespace {

// One raster operation with the destination and source colour bits and the colour bits the
// destination must end with.
struct RasterCase {
    RasterOp op;
    PixelValue dest;
    PixelValue source;
    PixelValue expected;
};

class RasterOperations : public ::testing::TestWithParam<RasterCase> {};

TEST_P(RasterOperations, CombineColourBytesAndKeepTheFourth) {
    const RasterCase& c = GetParam();
    DeviceContext dest(Bitmap::MakeColor(1, 1));
    DeviceContext source(Bitmap::MakeColor(1, 1));
    // The differing fourth bytes in destination and source show that only the low three bytes are
    // combined and that the destination keeps its own fourth byte.
    dest.SelectedBitmap()->surface().MutableRow(0)[0] = 0xAB000000 | c.dest;
    source.SelectedBitmap()->surface().MutableRow(0)[0] = 0x77000000 | c.source;
    ASSERT_TRUE(BitBlt(dest, 0, 0, 1, 1, source, 0, 0, c.op));
    EXPECT_EQ(dest.SelectedBitmap()->surface().Pixel(0, 0), 0xAB000000 | c.expected);
}

// Worked values: F0F0F0 AND 0F3C55 is 003050, and OR is FFFCF5. MERGEPAINT ORs the inverted source
// F0C3AA with F0F0F0 to get F0F3FA. NOTSRCCOPY yields the inverted source alone.
INSTANTIATE_TEST_SUITE_P(Table, RasterOperations,
                         ::testing::Values(RasterCase{RasterOp::SRCCOPY, 0x00F0F0F0, 0x000F3C55, 0x000F3C55},
                                           RasterCase{RasterOp::SRCAND, 0x00F0F0F0, 0x000F3C55, 0x00003050},
                                           RasterCase{RasterOp::SRCPAINT, 0x00F0F0F0, 0x000F3C55, 0x00FFFCF5},
                                           RasterCase{RasterOp::MERGEPAINT, 0x00F0F0F0, 0x000F3C55, 0x00F0F3FA},
                                           RasterCase{RasterOp::NOTSRCCOPY, 0x00F0F0F0, 0x000F3C55, 0x00F0C3AA}));

TEST(MonochromeCopies, TheBackgroundColourBecomesWhiteAndBack) {
    DeviceContext picture(Bitmap::MakeColor(3, 1));
    picture.SetPixel(0, 0, RGB(200, 200, 200));
    picture.SetPixel(1, 0, RGB(200, 200, 201));
    picture.SetPixel(2, 0, RGB(255, 255, 255));
    picture.SetBkColor(RGB(200, 200, 200));

    // Copying colour into a monochrome bitmap makes pixels equal to the source's background colour
    // white and all others black, even one that is off by 1 in blue.
    DeviceContext mask(CreateBitmap(3, 1));
    BitBlt(mask, 0, 0, 3, 1, picture, 0, 0, RasterOp::SRCCOPY);
    EXPECT_EQ(mask.GetPixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(mask.GetPixel(1, 0), RGB(0, 0, 0));
    EXPECT_EQ(mask.GetPixel(2, 0), RGB(0, 0, 0));

    // Back to colour: white takes the target's background colour, black its text colour.
    DeviceContext target(Bitmap::MakeColor(3, 1));
    target.SetBkColor(RGB(1, 2, 3));
    target.SetTextColor(RGB(4, 5, 6));
    BitBlt(target, 0, 0, 3, 1, mask, 0, 0, RasterOp::SRCCOPY);
    EXPECT_EQ(target.GetPixel(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(target.GetPixel(1, 0), RGB(4, 5, 6));
}

TEST(MonochromeCopies, InvertingAMaskInPlaceSwapsBlackAndWhite) {
    DeviceContext mask(CreateBitmap(2, 1));
    mask.SetPixel(0, 0, RGB(255, 255, 255));
    // Source and destination are the same bitmap, and the inverted copy must still swap every
    // pixel.
    BitBlt(mask, 0, 0, 2, 1, mask, 0, 0, RasterOp::NOTSRCCOPY);
    EXPECT_EQ(mask.GetPixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(mask.GetPixel(1, 0), RGB(255, 255, 255));
}

TEST(DeviceContextPixels, ReadAndWriteRedInTheLowByte) {
    auto surface = std::make_shared<Surface>(4, 4);
    auto dc = GetSurfaceDC(surface);
    // SetPixel returns the colour set; a colour keeps red in its low byte, while the surface keeps
    // blue there.
    EXPECT_EQ(dc->SetPixel(1, 2, RGB(10, 20, 30)), RGB(10, 20, 30));
    EXPECT_EQ(dc->GetPixel(1, 2), 0x001E140Au);
    EXPECT_EQ(surface->Pixel(1, 2), 0x000A141Eu);  // in the surface: blue in the low byte
    // Coordinates outside the surface, on either side, give CLR_INVALID.
    EXPECT_EQ(dc->GetPixel(4, 0), CLR_INVALID);
    EXPECT_EQ(dc->SetPixel(-1, 0, 0), CLR_INVALID);

    DeviceContext mask(CreateBitmap(1, 1));
    // In a monochrome bitmap, SetPixel returns the black or white actually stored.
    EXPECT_EQ(mask.SetPixel(0, 0, RGB(200, 200, 200)), RGB(255, 255, 255));
    EXPECT_EQ(mask.SetPixel(0, 0, RGB(100, 100, 100)), RGB(0, 0, 0));

    // A context with no bitmap selected reads CLR_INVALID and refuses to copy.
    DeviceContext empty;
    EXPECT_EQ(empty.GetPixel(0, 0), CLR_INVALID);
    EXPECT_FALSE(BitBlt(empty, 0, 0, 1, 1, *dc, 0, 0, RasterOp::SRCCOPY));
}

TEST(DeviceContextCopies, LeaveOutWhatLiesOutsideEitherPicture) {
    DeviceContext dest(Bitmap::MakeColor(6, 6));
    DeviceContext source(std::make_shared<Bitmap>(testing::PatternSurface(4, 4), BitmapFormat::Color));
    // The 10 by 10 copy placed at (-1, 3) covers only destination columns 0 to 2 and rows 3 to 5,
    // and column 0 receives source column 1 because column -1 is cut off.
    BitBlt(dest, -1, 3, 10, 10, source, 0, 0, RasterOp::SRCCOPY);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool copied = x < 3 && y >= 3;
            EXPECT_EQ(dest.GetPixel(x, y),
                      copied ? PixelToColor(testing::PatternPixel(x + 1, y - 3)) : RGB(0, 0, 0))
                << x << ", " << y;
        }
    }
}

TEST(CompatibleBitmaps, FollowTheSelectedBitmapsFormat) {
    DeviceContext mono(CreateBitmap(1, 1));
    DeviceContext color(Bitmap::MakeColor(1, 1));
    EXPECT_TRUE(CreateCompatibleBitmap(mono, 2, 2)->IsMonochrome());
    EXPECT_FALSE(CreateCompatibleBitmap(color, 2, 2)->IsMonochrome());
    // A context made compatible with the colour one also yields colour bitmaps.
    EXPECT_FALSE(CreateCompatibleBitmap(*CreateCompatibleDC(&color), 2, 2)->IsMonochrome());
    EXPECT_EQ(CreateCompatibleBitmap(color, 7, 3)->width(), 7);
}

// Which pixels of a 12 by 12 picture a polygon fills, as a text picture.
std::vector<std::string> Filled(const std::vector<Point>& points, PolyFillMode mode) {
    DeviceContext dc(Bitmap::MakeColor(12, 12));
    dc.FillRgn(CreatePolygonRgn(points, mode), CreateSolidBrush(RGB(255, 255, 255)));
    std::vector<std::string> rows;
    for (int y = 0; y < 12; ++y) {
        std::string row;
        for (int x = 0; x < 12; ++x) {
            row += dc.GetPixel(x, y) == RGB(255, 255, 255) ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(PolygonRegions, LeaveTheRightAndBottomEdgesOut) {
    // Corners at x 2 and 5 and y 1 and 3 fill only columns 2 to 4 and rows 1 and 2.
    const auto rows = Filled({{2, 1}, {5, 1}, {5, 3}, {2, 3}}, PolyFillMode::WINDING);
    EXPECT_EQ(rows[0], "............");
    EXPECT_EQ(rows[1], "..###.......");
    EXPECT_EQ(rows[2], "..###.......");
    EXPECT_EQ(rows[3], "............");
}

TEST(PolygonRegions, FillTheOverlapByTheWindingRuleOnly) {
    // A five-pointed star drawn in one stroke: its centre is wound twice.
    const std::vector<Point> star{{6, 0}, {10, 11}, {0, 4}, {12, 4}, {2, 11}};
    // The winding rule counts the twice-wound centre as inside and the alternate rule as outside,
    // while a once-wound arm is filled either way.
    EXPECT_EQ(Filled(star, PolyFillMode::WINDING)[6][6], '#');
    EXPECT_EQ(Filled(star, PolyFillMode::ALTERNATE)[6][6], '.');
    EXPECT_EQ(Filled(star, PolyFillMode::ALTERNATE)[4][2], '#');  // an arm
}

TEST(PolygonRegions, OfFewerThanThreePointsFillNothingAndOthersStayInThePicture) {
    // Two points fill the same nothing as no points at all.
    EXPECT_EQ(Filled({{1, 1}, {8, 8}}, PolyFillMode::WINDING), Filled({}, PolyFillMode::WINDING));
    // A polygon far larger than the picture is clipped to it, filling every row edge to edge.
    const auto rows = Filled({{-20, -20}, {40, -20}, {40, 40}, {-20, 40}}, PolyFillMode::WINDING);
    EXPECT_EQ(rows[0], "############");
    EXPECT_EQ(rows[11], "############");
    EXPECT_EQ(GetStockObject(StockObject::BLACK_BRUSH).color, RGB(0, 0, 0));
}

}  // namespace
}  // namespace quibbo
