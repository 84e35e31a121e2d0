/*
 * Tests a chrome dialog through TestDialog, which has one OK button, two link labels, and counters
 * for what the dialog's overrides are told. The fixture points g_strAppPath at the file layer's
 * install folder, so pictures saved under \Info\Dialogs are found. The tests check which picture
 * indices act and how, which pictures load or are stood in for, and how hovering over links and
 * buttons changes what shows.
 */
#include "widgets/chrome_dialog.h"

#include <gtest/gtest.h>

#include "base/global_variables.h"
#include "gfx/surface.h"
#include "platform/picture_file.h"
#include "support/file_layer_fixture.h"
#include "widgets/label.h"
#include "widgets/picture_box.h"

namespace quibbo {
namespace {

class TestDialog final : public ChromeDialog {
public:
    TestDialog() : ChromeDialog(Spec()) {
        // Both labels go through AddLink, which is what makes them react to hover in the third
        // test.
        AddLink(AddLabel("Label2", {10, 80, 150, 96}, "web", DialogFont(9)));
        AddLink(AddLabel("Label3", {10, 100, 150, 116}, "mail", DialogFont(9)));
        LoadChrome();
    }
    std::vector<int> pressed;
    int closed = 0;

private:
    static DialogSpec Spec() {
        DialogSpec spec;
        spec.name = "frmTest";
        spec.caption = "Test";
        spec.width = 240;
        spec.height = 140;
        // One button record with index 1 and bounds (20, 50, 120, 74); picture 2 acts as its
        // highlighted twin in the tests below.
        spec.buttons = {{1, {20, 50, 120, 74}, "ok", "OK"}};
        return spec;
    }
    void ButtonDown(int index) override { pressed.push_back(index); }
    void CloseButton() override { ++closed; }
};

class ChromeDialogTest : public testing::FileLayerFixture {
protected:
    void SetUp() override {
        FileLayerFixture::SetUp();
        // Picture paths given to SavePictureFile are read under this folder.
        g_strAppPath = Files().AppPath();
    }
    void TearDown() override {
        g_strAppPath.clear();
        FileLayerFixture::TearDown();
    }
    void Picture(const std::string& path, int width, int height) {
        Surface picture(width, height);
        picture.BltColorFill(picture.Bounds(), 0x00336699);
        // Each picture is a plain fill; only its size and whether it exists matter.
        ASSERT_TRUE(SavePictureFile("\\Info\\Dialogs\\" + path, picture));
    }
};

TEST_F(ChromeDialogTest, ButtonsActByPairAndTheCaptionButtonsMinimiseBeepAndClose) {
    TestDialog dialog;
    dialog.form().Show();
    // Pictures 1 and 2 both report ButtonDown(1), 5 and 6 each beep, and 3 minimises the form, so
    // the press on 8 that follows is not counted.
    for (int index : {1, 2, 5, 6, 3, 8}) {
        dialog.form().PressControl(*dialog.form().Picture(index));
    }
    EXPECT_EQ(dialog.pressed, (std::vector<int>{1, 1}));
    EXPECT_EQ(platform.shell().Calls().size(), 2u);  // two beeps
    EXPECT_TRUE(dialog.form().minimized());
    dialog.form().Show();
    dialog.form().PressControl(*dialog.form().Picture(8));
    dialog.form().Unload();
    // closed reaches 2: once from the press on 8 after Show, and once from Unload.
    EXPECT_EQ(dialog.closed, 2);
}

TEST_F(ChromeDialogTest,
       TitlePicturesAreUsedWhereTheyExistAndPlainButtonsStandInWithOneDiagnostic) {
    Picture("frmTest\\ok.bmp", 90, 30);
    Picture("ok_over.bmp", 90, 30);  // the shared folder serves every dialog
    Picture("minimize.bmp", 32, 32);
    TestDialog dialog;
    const Form& form = dialog.form();
    ASSERT_TRUE(form.Picture(1)->picture());
    // The loaded picture's own 90 by 30 size replaces the button's 100 by 24, keeping its top-left
    // corner at (20, 50).
    EXPECT_EQ(form.Picture(1)->bounds(), (Rect{20, 50, 110, 80}));
    EXPECT_TRUE(form.Picture(2)->picture());
    EXPECT_TRUE(form.Picture(3)->picture());
    // No file exists for index 4 in either folder, so it has no picture, and index 8 stands in
    // with the caption X.
    EXPECT_FALSE(form.Picture(4)->picture());
    EXPECT_EQ(form.Picture(8)->standInCaption(), "X");
    // Every missing name goes into a single diagnostic.
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_TRUE(
        DiagnosedAbout("frmTest has no picture background, minimize_over, help, help_over"));
    // The stand-ins still draw and still work.
    dialog.form().Show();
    dialog.form().PressControl(*dialog.form().Picture(7));
    EXPECT_EQ(dialog.closed, 1);
    // The rendered form keeps the dialog's full 240-pixel width.
    EXPECT_EQ(dialog.form().Render().width(), 240);
}

TEST_F(ChromeDialogTest, LinksUnderlineUnderTheMouseAndTheBackgroundClearsThemAndTheHover) {
    TestDialog dialog;
    Form& form = dialog.form();
    form.Show();
    Label& web = *form.FindLabel("Label2");
    Label& mail = *form.FindLabel("Label3");
    // Hovering goes from button 1, to each link in turn, and then to nothing.
    form.HoverControl(form.Picture(1));
    form.HoverControl(&web);
    EXPECT_TRUE(web.underline() && web.italic());
    form.HoverControl(&mail);
    EXPECT_FALSE(web.underline() || web.italic());
    EXPECT_TRUE(mail.underline() && mail.italic());
    // Picture 2 stays shown after the hover moves from button 1 onto the links; only hovering
    // nothing hides it and shows picture 1 again.
    EXPECT_TRUE(form.Picture(2)->visible());
    form.HoverControl(nullptr);
    EXPECT_FALSE(mail.underline() || mail.italic());
    EXPECT_FALSE(form.Picture(2)->visible());
    EXPECT_TRUE(form.Picture(1)->visible());
}

}  // namespace
}  // namespace quibbo
