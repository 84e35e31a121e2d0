/*
 * Checks how graphics start up on a headless frame display that can be told to refuse a
 * presentation at a given colour depth. The order tried is full screen at 32 bits, then 16 bits
 * with no message, then a window at 32 bits with one warning box, then a window at 16 bits, and
 * finally failure with an error box. The second half drives DrawFrame through a FrameSource that
 * paints one coloured mark per layer. It checks layer order, a skipped layer, a lost surface, and
 * the window path composed in a memory device context.
 */
#include "render/graphics_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/global_variables.h"
#include "gfx/bit_blt.h"
#include "platform/headless_frame_display.h"
#include "platform/platform.h"
#include "render/draw_frame.h"
#include "support/surface_helpers.h"

namespace quibbo {
namespace {

// Expected text of the box shown when full screen cannot be had and the window is tried instead;
// it is built from kSupportEmail, so it follows whatever that constant holds.
const std::string kWarning =
    std::string("Warning: Could not initialize DirectX. Trying to initialize in normal window "
                "mode. Contact ") +
    kSupportEmail + " if it does not work properly.";
// Expected text of the box shown when the window cannot be opened either.
const std::string kError =
    std::string("Could not initialize graphics. E-mail ") + kSupportEmail + " for help.";

class GraphicsSetUp : public ::testing::Test {
protected:
    // The start-up sequence asks for the full-screen mode before setting up.
    GraphicsSetUp() { g_bDirectDraw = true; }
    // Releases whatever the test set up and returns the globals to full screen at 32 bits with
    // DirectDraw off, so a test that falls back to the window does not change the next test's
    // start.
    ~GraphicsSetUp() override {
        ReleaseGraphics();
        g_FrameWindow = nullptr;
        g_bDirectDraw = false;
        g_bFullScreen = true;
        g_nColorDepth = 32;
    }

    // Collects every message box the platform shell was asked for, in call order, as "title |
    // text", skipping other shell calls; the list covers the whole test, not one init call.
    std::vector<std::string> MessageBoxes() {
        std::vector<std::string> texts;
        for (const ShellCall& call : platform.shell().Calls()) {
            if (call.kind == ShellCall::Kind::MessageBox) {
                texts.push_back(call.title + " | " + call.text);
            }
        }
        return texts;
    }

    ScopedHeadlessPlatform platform;
    HeadlessFrameDisplay window;
};

TEST_F(GraphicsSetUp, ComesUpFullScreenWithTheBackBufferAndTheKey) {
    EXPECT_EQ(InitDirectDraw(window), GraphicsSetup::DirectDrawMode);
    EXPECT_EQ(window.OpenedAs(), std::make_pair(Presentation::FullScreen, 32));
    ASSERT_TRUE(g_BackBuffer && g_PrimarySurface && g_DirectDraw);
    EXPECT_EQ(g_BackBuffer->Bounds(), (Rect{0, 0, 800, 600}));
    EXPECT_EQ(g_PrimarySurface, window.Screen());
    EXPECT_EQ(g_lColorKey, 0x00C8C8C8u);
    EXPECT_TRUE(g_bDirectDraw);
    EXPECT_TRUE(MessageBoxes().empty());

    // ReleaseGraphics closes the window and clears all three pointers; the destructor then calls
    // it again on this released state.
    ReleaseGraphics();
    EXPECT_FALSE(window.OpenedAs().has_value());
    EXPECT_FALSE(g_BackBuffer || g_PrimarySurface || g_DirectDraw);
}

TEST_F(GraphicsSetUp, TakesSixteenBitsSilentlyWhenThirtyTwoCannotBeHad) {
    window.Refuse(Presentation::FullScreen, 32);
    EXPECT_EQ(InitDirectDraw(window), GraphicsSetup::DirectDrawMode);
    EXPECT_EQ(window.OpenedAs(), std::make_pair(Presentation::FullScreen, 16));
    EXPECT_TRUE(MessageBoxes().empty());
}

// With both full-screen depths refused, setup switches to GDI mode: one warning box, both
// full-screen flags off, no DirectDraw objects, and a window at 32 bits.
TEST_F(GraphicsSetUp, WarnsOnceAndFallsBackToTheWindow) {
    window.Refuse(Presentation::FullScreen, 32);
    window.Refuse(Presentation::FullScreen, 16);
    EXPECT_EQ(InitDirectDraw(window), GraphicsSetup::GdiMode);
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"Quibbo | " + kWarning});
    EXPECT_FALSE(g_bDirectDraw);
    EXPECT_FALSE(g_bFullScreen);
    EXPECT_FALSE(g_DirectDraw || g_BackBuffer);
    EXPECT_EQ(window.OpenedAs(), std::make_pair(Presentation::Window, 32));
}

TEST_F(GraphicsSetUp, WindowModeTakesSixteenBitsOrGivesUpWithTheError) {
    window.Refuse(Presentation::Window, 32);
    // InitGdiDisplay is called directly here, so it raises no warning box; the boxes checked below
    // all come from the second display.
    EXPECT_TRUE(InitGdiDisplay(window));
    EXPECT_EQ(window.OpenedAs(), std::make_pair(Presentation::Window, 16));

    // A display that refuses both presentations at both depths makes InitDirectDraw give up; the
    // warning from leaving full screen comes first, then the error.
    HeadlessFrameDisplay none;
    for (const Presentation p : {Presentation::FullScreen, Presentation::Window}) {
        none.Refuse(p, 32);
        none.Refuse(p, 16);
    }
    EXPECT_EQ(InitDirectDraw(none), GraphicsSetup::Failed);
    EXPECT_EQ(MessageBoxes(),
              (std::vector<std::string>{"Quibbo | " + kWarning, "Quibbo | " + kError}));
}

// A stand-in for the game logic layer: each layer paints its own mark and
// records itself; `toolTrayOn` and `hasScreen` play the layer's state.
class LayersStandIn : public FrameSource {
public:
    // DrawFrame decides which layers to ask for and whether to present the result.
    void draw() override { DrawFrame(*this); }
    bool HasCurrentScreen() const override { return hasScreen; }
    void DrawLayer(FrameLayer layer, const FrameTarget& target) override {
        // A hidden tool tray paints nothing and is not recorded, so drawn lists only the layers
        // actually painted.
        if (layer == FrameLayer::ToolTray && !toolTrayOn) {
            return;
        }
        drawn.push_back(layer);
        const int index = static_cast<int>(layer);
        // In the Frame tests CurrentScreen, ToolTray and CursorLayer get red 10, 20 and 30, so a
        // pixel's colour tells which layer painted it last.
        const ColorRef mark = RGB(10 * (index + 1), 0, 0);
        // Each layer covers the one before it on part of the frame.
        const Rect area{index * 100, 0, 400, 300};
        // In full-screen mode the target carries a back buffer; otherwise only the memory device
        // context is used, and the mark is filled as a four-corner polygon region.
        if (target.backBuffer) {
            target.backBuffer->BltColorFill(area, ColorToPixel(mark));
        } else {
            target.memoryDC->FillRgn(CreatePolygonRgn({{area.left, area.top}, {area.right, area.top},
                                                       {area.right, area.bottom}, {area.left, area.bottom}},
                                                      PolyFillMode::WINDING),
                                     CreateSolidBrush(mark));
        }
    }
    // The 800 by 600 bitmap that window mode composes into before copying to the window.
    DeviceContext* MemoryDC() override { return &memoryDC; }

    bool hasScreen = true;
    bool toolTrayOn = true;
    std::vector<FrameLayer> drawn;
    DeviceContext memoryDC{Bitmap::MakeColor(800, 600)};
};

class Frame : public GraphicsSetUp {
protected:
    // Reads the last frame presented to the window at (x, y) as a colour.
    ColorRef Shown(int x, int y) const { return PixelToColor(window.Shown().Pixel(x, y)); }
    LayersStandIn layers;
};

TEST_F(Frame, DrawsScreenToolTrayAndCursorLayerInOrderThenShowsIt) {
    ASSERT_EQ(InitDirectDraw(window), GraphicsSetup::DirectDrawMode);
    layers.draw();
    EXPECT_EQ(layers.drawn, (std::vector<FrameLayer>{FrameLayer::CurrentScreen, FrameLayer::ToolTray,
                                                     FrameLayer::CursorLayer}));
    EXPECT_EQ(window.PresentCount(), 1);
    EXPECT_EQ(Shown(50, 10), RGB(10, 0, 0));
    EXPECT_EQ(Shown(150, 10), RGB(20, 0, 0));
    EXPECT_EQ(Shown(250, 10), RGB(30, 0, 0));
    EXPECT_EQ(Shown(450, 10), RGB(0, 0, 0));

    layers.toolTrayOn = false;
    layers.drawn.clear();
    layers.draw();
    EXPECT_EQ(layers.drawn, (std::vector<FrameLayer>{FrameLayer::CurrentScreen, FrameLayer::CursorLayer}));
    // The back buffer is not cleared: the screen layer painted over the old tool tray mark.
    EXPECT_EQ(Shown(150, 10), RGB(10, 0, 0));
}

TEST_F(Frame, WithoutACurrentScreenDrawsAndShowsNothing) {
    ASSERT_EQ(InitDirectDraw(window), GraphicsSetup::DirectDrawMode);
    layers.hasScreen = false;
    layers.draw();
    EXPECT_TRUE(layers.drawn.empty());
    EXPECT_EQ(window.PresentCount(), 0);
}

// A lost primary surface makes the first draw present nothing but restore the surfaces; the next
// draw presents as usual.
TEST_F(Frame, ThatFindsASurfaceLostRestoresBothAndShowsTheNextOne) {
    ASSERT_EQ(InitDirectDraw(window), GraphicsSetup::DirectDrawMode);
    g_PrimarySurface->MarkLost();
    layers.draw();
    EXPECT_EQ(window.PresentCount(), 0);
    EXPECT_FALSE(g_PrimarySurface->IsLost());
    layers.draw();
    EXPECT_EQ(window.PresentCount(), 1);
    EXPECT_EQ(Shown(250, 10), RGB(30, 0, 0));
}

// The window path also presents once; y = 299 is inside the marks and y = 300 is not, because the
// areas end at 300.
TEST_F(Frame, InTheWindowModeIsComposedInMemoryAndCopiedToTheWindow) {
    window.Refuse(Presentation::FullScreen, 32);
    window.Refuse(Presentation::FullScreen, 16);
    ASSERT_EQ(InitDirectDraw(window), GraphicsSetup::GdiMode);
    layers.draw();
    EXPECT_EQ(layers.drawn.size(), 3u);
    EXPECT_EQ(window.PresentCount(), 1);
    EXPECT_EQ(Shown(50, 10), RGB(10, 0, 0));
    EXPECT_EQ(Shown(250, 299), RGB(30, 0, 0));
    EXPECT_EQ(Shown(250, 300), RGB(0, 0, 0));
}

}  // namespace
}  // namespace quibbo
