/*
 * Checks the picture verbs an object understands. changebitmapcolor repaints a picture except its
 * transparent grey, fillcolor paints a rectangle of the object's size, and copytocanvas hands the
 * last shown frame to a canvas copier. The fixture builds a tray of two tools and a button that
 * share one 4 by 2 picture and shows it through a 10 by 5 frame. Pixels flattens a surface row by
 * row so that whole pictures compare as vectors. TearDown clears the canvas copier so that a
 * lambda capturing a test's locals is not left registered.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "gfx/rect.h"
#include "gfx/surface.h"
#include "object/game_object_picture_verbs.h"
#include "support/script_fixture.h"

namespace quibbo {
namespace {

// Equals RGB(200, 200, 200), the background that WritePicture fills in, which the recolouring
// skips as transparent.
constexpr PixelValue kGrey = 0x00C8C8C8;
constexpr PixelValue kBlue = 0x000000FF;
constexpr PixelValue kGreen = 0x0000FF00;

std::vector<PixelValue> Pixels(const Surface& surface) {
    std::vector<PixelValue> pixels;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            // Row-major order: index y * width + x, so a 4 by 2 picture yields its top row first.
            pixels.push_back(surface.Pixel(x, y));
        }
    }
    return pixels;
}

// A tray holding two tools and a frame, each showing a picture of 4 by 2 with
// grey (transparent) corners through a frame of 10 by 5: objects may be
// larger than their pictures.
class ObjectPictureVerbsTest : public testing::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        // Afterwards row 0 reads grey, blue, green, grey and row 1 reads grey, blue, blue, grey.
        WritePicture("Info/small.bmp", 4, 2, RGB(200, 200, 200), [](Surface& picture) {
            for (const auto& [x, y, value] :
                 {std::tuple{1, 0, kBlue}, {2, 0, kGreen}, {1, 1, kBlue}, {2, 1, kBlue}}) {
                picture.MutableRow(y)[x] = value;
            }
        });
        // Saw and drill have type tool so that totype_tool reaches them; the frame is a button and
        // must stay untouched.
        WriteObject("Tray/Saw", Sprite("tool", "saw"));
        WriteObject("Tray/Drill", Sprite("tool", "drill"));
        WriteObject("Tray/Frame", Sprite("button", "frame"));
        WriteObject("Tray", {.name = "tray",
                             .states = States({{"default", "nothing"}}),
                             .children = "<CurrentDirectory>\\Saw\\header.txt\n"
                                         "<CurrentDirectory>\\Drill\\header.txt\n"
                                         "<CurrentDirectory>\\Frame\\header.txt"});
        tray = Create("Tray");
        tray->SetParent(log);
        tray->TurnOn();
        // A fourth byte that recolouring must leave as it is.
        PictureOf("saw").MutableRow(0)[2] |= 0xAB000000;
    }
    void TearDown() override {
        SetCanvasCopier(nullptr);
        ScriptFixture::TearDown();
    }

    // The frame's last two numbers make the object 10 by 5, larger than its 4 by 2 picture.
    static testing::ObjectFiles Sprite(const std::string& type, const std::string& name) {
        return {.type = type,
                .name = name,
                .states = "default\nnothing\nshow\nnothing\n\n",
                .animation =
                    "\\Info\\small.bmp\n<CurrentDirectory>\\frames.txt\n"
                    "show\n100\nloop\nnothing\nf\nstatedone",
                .frames = "f\nnothing\n-1\n-1\n0\n0\n10\n5\n"};
    }

    Surface& PictureOf(const char* name) {
        return *Inner(tray->Children().Get(name)).PictureSurface();
    }

    GameObjectPtr tray;
};

TEST_F(ObjectPictureVerbsTest, RecolouringPaintsEveryPixelButTheTransparentGrey) {
    // The frame's pixels are captured before the message so that the check can show the button was
    // left alone.
    const std::vector<PixelValue> original = Pixels(PictureOf("frame"));
    SendMessage(*tray, "totype_tool_changebitmapcolor_255_0_0", nullptr);
    const PixelValue red = 0x00FF0000;
    // Blue and green both become red and grey stays grey. The saw's third pixel keeps its 0xAB top
    // byte while its colour bytes change, giving 0xABFF0000.
    EXPECT_EQ(Pixels(PictureOf("saw")),
              (std::vector<PixelValue>{kGrey, red, 0xABFF0000, kGrey, kGrey, red, red, kGrey}));
    EXPECT_EQ(Pixels(PictureOf("drill")),
              (std::vector<PixelValue>{kGrey, red, red, kGrey, kGrey, red, red, kGrey}));
    EXPECT_EQ(Pixels(PictureOf("frame")), original);  // not a tool
    // A totype message handled by the tray's children is not passed up.
    EXPECT_TRUE(log->messages.empty());
}

TEST_F(ObjectPictureVerbsTest, FillingCoversTheObjectsSizeOfItsPicture) {
    const auto saw = tray->Children().Get("saw");
    // A 3 by 1 object covers only the first three pixels of row 0, so row 1 keeps its original
    // grey and blue.
    saw->Setwidth(3);
    saw->Setheight(1);
    SendMessage(*saw, "fillcolor_0_128_255", nullptr);
    // 0, 128 and 255 pack as 0x000080FF, one byte each for red, green and blue.
    EXPECT_EQ(Pixels(PictureOf("saw")),
              (std::vector<PixelValue>{0x000080FF, 0x000080FF, 0x000080FF, kGrey, kGrey, kBlue,
                                       kBlue, kGrey}));

    // Not colours, and no picture: nothing changes.
    SendMessage(*saw, "fillcolor_0_256_0", nullptr);
    SendMessage(*saw, "changebitmapcolor_red_0_0", nullptr);
    SendMessage(*tray, "fillcolor_1_2_3", nullptr);
    EXPECT_EQ(PictureOf("saw").Pixel(0, 0), 0x000080FFu);
    EXPECT_TRUE(DiagnosedAbout("the colour \"0 256 0\" is not three numbers"));
    EXPECT_TRUE(DiagnosedAbout("the colour \"red 0 0\" is not three numbers"));
}

TEST_F(ObjectPictureVerbsTest, CopyingToTheCanvasCentresTheLastFrame) {
    // Two frame sets shown together; the last one is copied.
    WriteObject("Stamp", {.name = "stamp",
                          .states = "default\nnothing\nshow\nnothing\n\n",
                          .animation = "\\Info\\small.bmp\n<CurrentDirectory>\\frames.txt\n"
                                       "show\n100\nloop\nnothing\nf1\nf2\nstatedone",
                          .frames = "f1\nnothing\n-1\n-1\n10\n20\n40\n30\n\n"
                                    "f2\nnothing\n-1\n-1\n60\n5\n21\n11\n"});
    // The size is set to 41 by 31 after turning the object on and before copying.
    const auto stamp = Create("Stamp");
    stamp->TurnOn();
    stamp->Setwidth(41);
    stamp->Setheight(31);

    // No copier is registered yet, so this first copy is recorded nowhere.
    SendMessage(*stamp, "copytocanvas", nullptr);  // no canvas yet: nothing happens
    struct Copy {
        const Surface* picture;
        Rect source;
        double x;
        double y;
    };
    std::vector<Copy> copies;
    SetCanvasCopier([&](Surface& picture, const Rect& source, double x, double y) {
        copies.push_back({&picture, source, x, y});
    });
    SendMessage(*stamp, "copytocanvas", nullptr);
    ASSERT_EQ(copies.size(), 1u);
    // The copier receives the object's own surface, not a copy of it.
    EXPECT_EQ(copies[0].picture, Inner(stamp).PictureSurface().get());
    EXPECT_EQ(copies[0].source, (Rect{60, 5, 81, 16}));
    EXPECT_EQ(copies[0].x, 235.5);  // not rounded
    EXPECT_EQ(copies[0].y, 240.0);  // 240.5 rounded to even
}

}  // namespace
}  // namespace quibbo
