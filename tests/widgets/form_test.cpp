/*
 * Tests a Form whose handler and window-list observer are both a Recorder, which writes each event
 * down as a short string. The fixture adds picture boxes 1 to 8, all with the same bounds. The
 * tests cover the order in which the border is drawn, where the caption-button helpers place and
 * show pictures, which control the mouse reaches, dragging, option groups kept apart by frame, and
 * reports of window state. Mouse turns a point within the form into an event that carries both
 * that point and the matching screen point.
 */
#include "widgets/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "widgets/dialog_chrome.h"
#include "widgets/form_handler.h"
#include "widgets/frame_box.h"
#include "widgets/label.h"
#include "widgets/option_button.h"
#include "widgets/picture_box.h"
#include "widgets/window_list.h"

namespace quibbo {
namespace {

// Writes down what the form tells its handler and the window list its observer.
struct Recorder : FormHandler, WindowObserver {
    void PictureMouseDown(int index) override { heard.push_back("down " + std::to_string(index)); }
    void PictureMouseMove(int index) override { heard.push_back("move " + std::to_string(index)); }
    void LabelMouseMove(Label& label) override { heard.push_back("over " + label.name()); }
    void LabelClick(Label& label) override { heard.push_back("click " + label.name()); }
    void LabelDoubleClick(Label& label) override { heard.push_back("twice " + label.name()); }
    void FormMouseMove() override { heard.push_back("background"); }
    void OnWindowState(const Form& form, WindowState state) override {
        heard.push_back(form.name() + " " + WindowStateName(state));
    }
    std::vector<std::string> heard;
};

class FormTest : public ::testing::Test {
protected:
    FormTest() {
        form.SetHandler(&recorder);
        // The window list is shared, so the destructor clears this observer before the recorder is
        // destroyed.
        Windows().SetObserver(&recorder);
        // Pictures 1 to 8: a button pair, and three caption-button pairs.
        for (int index = 1; index <= 8; ++index) {
            // All eight pictures share bounds (20, 40, 60, 70), so a later position check shows
            // exactly how far a helper moved each one.
            form.Add<PictureBox>(kPictureArray, index).SetBounds({20, 40, 60, 70});
        }
    }
    ~FormTest() override { Windows().SetObserver(nullptr); }

    const PictureBox& Picture(int index) const { return *form.Picture(index); }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (int index = 1; index <= 8; ++index) {
            shown.push_back(Picture(index).visible());
        }
        return shown;
    }
    void Mouse(WindowMouseAction action, int x, int y) {
        const Rect& at = form.screenRect();
        form.HandleMouse({action, {x, y}, {at.left + x, at.top + y}});
    }

    // Members are built in this order, so the headless platform is in place before the form is
    // built and outlives it.
    ScopedHeadlessPlatform platform;
    Recorder recorder;
    Form form{"frmTest", "Test", 200, 120};
};

TEST_F(FormTest, TheBevelledBorderLiesInFrontOfEverythingElse) {
    auto& cover = form.Add<Label>("Label1");  // drawn over the whole form
    cover.SetBounds({0, 0, 200, 120});
    cover.SetBackColor(RGB(10, 20, 30));
    // LoadBorders runs after the full-size label is added, yet the border pixels below still show
    // over the label's colour.
    LoadBorders(form);
    const Surface& drawn = form.Render();
    // At the top and left the border is three rows of 192 grey and then one of 224; at the right
    // and bottom it is 64 at the edge and 128 four pixels in; the bottom-left corner is light and
    // the top-right corner dark; from (4, 4) inward the label's colour shows.
    const struct {
        int x, y;
        ColorRef color;
    } pixels[] = {
        {0, 0, RGB(192, 192, 192)},    {100, 2, RGB(192, 192, 192)}, {100, 3, RGB(224, 224, 224)},
        {3, 60, RGB(224, 224, 224)},   {199, 0, RGB(64, 64, 64)},    {199, 60, RGB(64, 64, 64)},
        {196, 60, RGB(128, 128, 128)}, {100, 119, RGB(64, 64, 64)},  {100, 116, RGB(128, 128, 128)},
        {0, 119, RGB(192, 192, 192)},  {199, 119, RGB(64, 64, 64)},  {100, 60, RGB(10, 20, 30)},
        {4, 4, RGB(10, 20, 30)},       {195, 115, RGB(10, 20, 30)},
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(PixelToColor(drawn.Pixel(p.x, p.y)), p.color) << p.x << "," << p.y;
    }
}

TEST_F(FormTest, CaptionButtonsSitInThreeSlotsAtTheTopRightAndHighlightsOneDownRight) {
    // Pairs 3/4, 5/6 and 7/8 go to slots 32 pixels apart from (95, 9), each even twin one pixel
    // right of and below its odd partner; PairPictureButtons offsets 2 from 1 in the same way and
    // leaves 1 where it was.
    PlaceCaptionButtons(form, 3, 5, 7);
    PairPictureButtons(form, 1, 8);
    for (const auto& [index, left, top] : {std::tuple{3, 95, 9},
                                           {4, 96, 10},
                                           {5, 127, 9},
                                           {6, 128, 10},
                                           {7, 159, 9},
                                           {8, 160, 10},
                                           {2, 21, 41}}) {
        EXPECT_EQ(Picture(index).bounds().left, left) << index;
        EXPECT_EQ(Picture(index).bounds().top, top) << index;
    }
    EXPECT_EQ(Picture(1).bounds().left, 20);
}

TEST_F(FormTest, HoverShowsOnlyTheHighlightedTwinOfTheButtonUnderTheMouse) {
    // -1 means no button is hovered: every odd picture shows and every even one hides.
    ShowHover(form, 1, 8, -1);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true, false, true, false, true, false}));
    ShowHover(form, 1, 8, 3);
    // Hovering over 3 swaps it for 4; hovering over 7 later restores 3 and swaps 7 for 8.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, true, true, false, true, false}));
    // Onto the highlighted picture itself (even), or index 0: nothing changes.
    ShowHover(form, 1, 8, 4);
    ShowHover(form, 1, 8, 0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, true, true, false, true, false}));
    ShowHover(form, 1, 8, 7);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true, false, true, false, false, true}));
    ShowHover(form, 1, 8, -1);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true, false, true, false, true, false}));
}

TEST_F(FormTest, TheMouseReachesTheTopmostControlUnderItAndTheBackgroundElsewhere) {
    form.Show();
    auto& link = form.Add<Label>("Label2");
    link.SetBounds({100, 80, 180, 100});
    form.Picture(8)->SetVisible(false);  // hidden pictures take no mouse
    Mouse(WindowMouseAction::Move, 30, 50);
    Mouse(WindowMouseAction::Down, 30, 50);
    Mouse(WindowMouseAction::Up, 30, 50);
    Mouse(WindowMouseAction::Move, 150, 90);
    Mouse(WindowMouseAction::Down, 150, 90);
    Mouse(WindowMouseAction::Up, 150, 90);
    Mouse(WindowMouseAction::DoubleClick, 150, 90);
    Mouse(WindowMouseAction::Down, 150, 90);
    Mouse(WindowMouseAction::Up, 10, 10);  // released elsewhere: no click
    Mouse(WindowMouseAction::Move, 10, 110);
    // With 8 hidden, picture 7 is the topmost one at (30, 50) and takes the move and the press;
    // the release over a picture is not reported; the label reports its move, its click and its
    // double click; the last move reaches no control and reports background.
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"frmTest shown", "move 7", "down 7", "over Label2",
                                        "click Label2", "twice Label2", "background"}));
}

TEST_F(FormTest, ABorderlessFormIsDraggedByItsBody) {
    // The screen point moves 50 right and 30 down between press and release, so the form goes from
    // (100, 100) to (150, 130) and keeps its 200 by 120 size; the move after release drags
    // nothing.
    form.MoveTo(100, 100);
    form.Show();
    form.HandleMouse({WindowMouseAction::Down, {150, 10}, {250, 110}});
    form.HandleMouse({WindowMouseAction::Move, {150, 10}, {300, 140}});
    form.HandleMouse({WindowMouseAction::Up, {150, 10}, {300, 140}});
    form.HandleMouse({WindowMouseAction::Move, {150, 10}, {400, 400}});
    EXPECT_EQ(form.screenRect(), (Rect{150, 130, 350, 250}));
    // The headless window's geometry matches the form's screen rectangle.
    EXPECT_EQ(static_cast<HeadlessFormWindow&>(form.window()).geometry(), form.screenRect());
}

TEST_F(FormTest, ChoosingAnOptionClearsOnlyTheOthersOfItsFrame) {
    form.Show();
    auto& ages = form.Add<FrameBox>("Frame1");
    auto& modes = form.Add<FrameBox>("Frame2");
    // Both options are named Option1, with indices 0 and 1 inside Frame1; Option2 lies in Frame2.
    auto& young = form.Add<OptionButton>("Option1", 0, &ages);
    auto& old = form.Add<OptionButton>("Option1", 1, &ages);
    auto& safe = form.Add<OptionButton>("Option2", 0, &modes);
    young.SetCaption("3 - 4 Years Old");
    old.SetCaption("8+ Years Old");
    safe.SetValue(true);
    // The lookups find options whose captions differ in case or in surrounding spaces.
    form.PressControl(*form.FindOption("3 - 4 years old"));
    form.PressControl(*form.FindOption("  8+ Years Old "));
    // Choosing old clears young in the same frame, while safe, in the other frame, keeps its
    // value.
    EXPECT_FALSE(young.value());
    EXPECT_TRUE(old.value());
    EXPECT_TRUE(safe.value());
}

TEST_F(FormTest, WindowStatesAreToldOncePerChangeAndAHiddenFormTakesNoInput) {
    form.Show();
    // The second Show and the second Hide are not reported, and neither press reaches picture 8,
    // since the form is disabled for one and hidden for the other.
    form.Show();
    form.Minimize();
    EXPECT_FALSE(form.TakesInput());
    form.Show();
    form.SetEnabled(false);
    Mouse(WindowMouseAction::Down, 30, 50);
    form.SetEnabled(true);
    form.Hide();
    form.Hide();
    Mouse(WindowMouseAction::Down, 30, 50);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"frmTest shown", "frmTest minimized",
                                                        "frmTest shown", "frmTest hidden"}));
    EXPECT_EQ(static_cast<HeadlessFormWindow&>(form.window()).state(),
              HeadlessFormWindow::State::Hidden);
}

}  // namespace
}  // namespace quibbo
