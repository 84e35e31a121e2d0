/*
 * Tests drawing objects onto an 800 by 600 surface: frames clipped at the screen edges,
 * transparent pixels skipped, virtual frames, child positions relative to their parent, refilling
 * a lost picture, and hit tests in window mode. The 20 by 10 picture gives each pixel a distinct
 * colour, so a drawn pixel's colour names the picture pixel it came from, and an untouched target
 * pixel reads 0.
 */
#include <gtest/gtest.h>

#include "gfx/device_context.h"
#include "gfx/surface.h"
#include "object/bitmap_object.h"
#include "object/game_object.h"
#include "support/object_fixture.h"
#include "types/game_object_wrapper.h"

namespace quibbo {
namespace {

// Each picture pixel is its own colour: red is 10 x its column, green 10 x its row.
ColorRef PictureColor(int x, int y) {
    // For example column 3, row 2 gives RGB(30, 20, 50).
    return RGB(static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(10 * y), 50);
}

class ObjectDrawingTest : public testing::ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        WritePicture("Info/pic.bmp", 20, 10, 0, [](Surface& picture) {
            for (int y = 0; y < 10; ++y) {
                for (int x = 0; x < 20; ++x) {
                    picture.MutableRow(y)[x] = ColorToPixel(PictureColor(x, y));
                }
            }
            // Picture pixel (15, 5) is the only transparent one.
            picture.MutableRow(5)[15] = ColorToPixel(kTransparentColor);
        });
    }

    // An object showing one frame of the picture: the whole of it, or a virtual one.
    void WriteSprite(const std::string& folder, const std::string& name, const std::string& at,
                     const std::string& children = "", bool virtualFrame = false) {
        // A normal frame shows the whole 20 by 10 picture from texture (0, 0); the virtual one is
        // placed at (100, 100) with size 30 by 20.
        const std::string frame = virtualFrame ? "v\nvirtual\n100\n100\n0\n0\n30\n20\n"
                                               : "f\nnothing\n-1\n-1\n0\n0\n20\n10\n";
        WriteObject(folder, {.name = name,
                             .states = "default\nnothing\nshow\nnothing\n\n",
                             .animation = std::string("\\Info\\pic.bmp\n<CurrentDirectory>\\frames.txt\n"
                                                      "show\n100\nloop\nnothing\n") +
                                          (virtualFrame ? "v" : "f") + "\nstatedone",
                             .frames = frame,
                             .children = children,
                             .preferences = at});
    }

    Surface Draw(const GameObjectPtr& object) {
        Surface target(800, 600);
        object->TurnOn();
        object->RefreshDirectXDD(target, 0, 0);
        return target;
    }

    static ColorRef At(const Surface& s, int x, int y) { return PixelToColor(s.Pixel(x, y)); }
};

TEST_F(ObjectDrawingTest, FramesAreCutAtTheEdgesOfTheFrame) {
    // At xpos -10, ypos -3, screen (0, 0) shows picture (10, 3); screen (5, 2) maps to the
    // transparent (15, 5), and screen column 10 is past the picture's last column.
    WriteSprite("Left", "left", "xpos_-10 ypos_-3");
    const Surface left = Draw(Create("Left"));
    EXPECT_EQ(At(left, 0, 0), PictureColor(10, 3));  // from the 11th column and 4th row
    EXPECT_EQ(At(left, 8, 6), PictureColor(18, 9));
    EXPECT_EQ(At(left, 5, 2), 0u);                  // the transparent pixel is left alone
    EXPECT_EQ(At(left, 10, 0), 0u);

    WriteSprite("Right", "right", "xpos_790 ypos_595");
    const Surface right = Draw(Create("Right"));
    // Screen (799, 599) is picture (9, 4); column 789 lies left of the object.
    EXPECT_EQ(At(right, 799, 599), PictureColor(9, 4));
    EXPECT_EQ(At(right, 789, 599), 0u);
}

TEST_F(ObjectDrawingTest, AVirtualFrameStretchesItsFirstPixel) {
    WriteSprite("Virt", "virt", "", "", true);
    const Surface s = Draw(Create("Virt"));
    EXPECT_EQ(At(s, 100, 100), PictureColor(0, 0));
    // Every pixel of the 30 by 20 area takes picture (0, 0), covering columns 100 to 129 and rows
    // 100 to 119.
    EXPECT_EQ(At(s, 129, 119), PictureColor(0, 0));
    EXPECT_EQ(At(s, 130, 119), 0u);
}

TEST_F(ObjectDrawingTest, ChildrenAreDrawnAtTheirParentsOwnPosition) {
    // Each child header sits in a subfolder named from its parent's header; c's xpos 5 is added to
    // b's own (10, 10), not to b's drawn position (110, 60).
    WriteSprite("A/B/C", "c", "xpos_5 ypos_5");
    WriteSprite("A/B", "b", "xpos_10 ypos_10", "<CurrentDirectory>\\C\\header.txt");
    WriteSprite("A", "a", "xpos_100 ypos_50", "<CurrentDirectory>\\B\\header.txt");
    const auto a = Create("A");
    const Surface s = Draw(a);
    EXPECT_EQ(At(s, 100, 50), PictureColor(0, 0));
    EXPECT_EQ(At(s, 110, 60), PictureColor(0, 0));  // b covers a from (110, 60)...
    EXPECT_EQ(At(s, 15, 15), PictureColor(0, 0));  // ...and c stands at its parent's (10, 10)
    EXPECT_EQ(At(s, 14, 14), 0u);

    a->SetVisible(false);
    Surface hidden(800, 600);
    a->RefreshDirectXDD(hidden, 0, 0);
    EXPECT_EQ(At(hidden, 15, 15), 0u);  // an invisible parent hides its visible children
}

TEST_F(ObjectDrawingTest, ALostPictureIsRefilledByTheNextCopy) {
    WriteSprite("Lost", "lost", "");
    const auto object = Create("Lost");
    object->TurnOn();
    auto& inner = dynamic_cast<GameObjectWrapper&>(*object).inner();
    // Marking the picture lost makes the next copy refill it instead of drawing, so only the
    // second refresh shows pixels.
    inner.PictureSurface()->MarkLost();
    Surface first(800, 600);
    object->RefreshDirectXDD(first, 0, 0);
    EXPECT_EQ(At(first, 3, 2), 0u);  // the copy found it lost: refilled, not drawn
    Surface second(800, 600);
    object->RefreshDirectXDD(second, 0, 0);
    EXPECT_EQ(At(second, 3, 2), PictureColor(3, 2));

    const auto frame = inner.GetFrameAsObject("f");
    ASSERT_TRUE(frame);
    // GetFrameAsObject gives a named frame's pixels in frame coordinates, and nothing for an
    // unknown name.
    EXPECT_EQ(frame->GetPixelRGB(3, 2), PictureColor(3, 2));
    EXPECT_FALSE(inner.GetFrameAsObject("missing"));
}

TEST_F(ObjectDrawingTest, InTheWindowModeTransparentPixelsAreNotHit) {
    // g_bDirectDraw is set back at the end so later tests keep the default mode.
    g_bDirectDraw = false;
    WriteSprite("Gdi", "gdi", "xpos_100 ypos_100");
    const auto object = Create("Gdi");
    object->TurnOn();
    EXPECT_TRUE(object->AreWeOnTheObject(114, 105));
    // At xpos 100, ypos 100, screen (115, 105) is picture (15, 5), the transparent pixel.
    EXPECT_FALSE(object->AreWeOnTheObject(115, 105));  // the transparent pixel
    EXPECT_TRUE(object->AreWeOnTheObject(116, 105));
    g_bDirectDraw = true;
}

}  // namespace
}  // namespace quibbo
