#include <gtest/gtest.h>

#include "object/game_object_picture_verbs.h"
#include "render/rect.h"
#include "render/surface.h"
#include "support/script_fixture.h"
#include "support/surface_helpers.h"

namespace quibbo {
namespace {

constexpr PixelValue kGrey = 0x00C8C8C8;
constexpr PixelValue kBlue = 0x000000FF;
constexpr PixelValue kGreenHigh = 0xAB00FF00;  // with a fourth byte

// A picture of 4 by 2: grey (transparent) corners, coloured middle.
std::shared_ptr<Surface> SmallPicture() {
    return testing::PaintedSurface({"gbhg", "gbbg"}, "gbh", {kGrey, kBlue, kGreenHigh});
}

std::vector<PixelValue> Pixels(const Surface& surface) {
    std::vector<PixelValue> pixels;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            pixels.push_back(surface.Pixel(x, y));
        }
    }
    return pixels;
}

// A tray holding two tools and a frame; each with a small picture of its own.
class ObjectPictureVerbsTest : public testing::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        const std::string states = States({{"default", "nothing"}});
        WriteObject("Tray/Saw", {.type = "tool", .name = "saw", .states = states});
        WriteObject("Tray/Drill", {.type = "tool", .name = "drill", .states = states});
        WriteObject("Tray/Frame", {.name = "frame", .states = states});
        WriteObject("Tray", {.name = "tray",
                             .states = states,
                             .children = "<CurrentDirectory>\\Saw\\header.txt\n"
                                         "<CurrentDirectory>\\Drill\\header.txt\n"
                                         "<CurrentDirectory>\\Frame\\header.txt"});
        tray = Create("Tray");
        tray->SetParent(log);
        for (const char* name : {"saw", "drill", "frame"}) {
            Inner(tray->Children().Get(name)).SetPictureSurface(SmallPicture());
        }
    }
    void TearDown() override {
        SetCanvasCopier(nullptr);
        ScriptFixture::TearDown();
    }

    const Surface& PictureOf(const char* name) {
        return *Inner(tray->Children().Get(name)).PictureSurface();
    }

    GameObjectPtr tray;
};

TEST_F(ObjectPictureVerbsTest, RecolouringPaintsEveryPixelButTheTransparentGrey) {
    // The objects are 800 by 600 (no frames): only their picture is recoloured.
    SendMessage(*tray, "totype_tool_changebitmapcolor_255_0_0", nullptr);
    const PixelValue red = 0x00FF0000;
    const std::vector<PixelValue> recoloured = {kGrey, red, 0xABFF0000, kGrey,
                                                kGrey, red, red,        kGrey};
    EXPECT_EQ(Pixels(PictureOf("saw")), recoloured);
    EXPECT_EQ(Pixels(PictureOf("drill")), recoloured);
    EXPECT_EQ(Pixels(PictureOf("frame")), Pixels(*SmallPicture()));  // not a tool
    EXPECT_TRUE(log->messages.empty());
}

TEST_F(ObjectPictureVerbsTest, FillingCoversTheObjectsSizeOfItsPicture) {
    const auto saw = tray->Children().Get("saw");
    saw->Setwidth(3);
    saw->Setheight(1);
    SendMessage(*saw, "fillcolor_0_128_255", nullptr);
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
                          .animation = "\\Info\\Stamp\\pic.bmp\n<CurrentDirectory>\\frames.txt\n"
                                       "show\n100\nloop\nnothing\nf1\nf2\nstatedone",
                          .frames = "f1\nnothing\n-1\n-1\n10\n20\n40\n30\n\n"
                                    "f2\nnothing\n-1\n-1\n60\n5\n21\n11\n"});
    const auto stamp = Create("Stamp");
    stamp->TurnOn();
    Inner(stamp).SetPictureSurface(SmallPicture());
    stamp->Setwidth(41);
    stamp->Setheight(31);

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
    EXPECT_EQ(copies[0].picture, Inner(stamp).PictureSurface().get());
    EXPECT_EQ(copies[0].source, (Rect{60, 5, 81, 16}));
    EXPECT_EQ(copies[0].x, 235.5);  // not rounded
    EXPECT_EQ(copies[0].y, 240.0);  // 240.5 rounded to even
}

}  // namespace
}  // namespace quibbo
