/*
 * Tests the progress window, which reads one percentage per line from Info/TimeToLoad.txt. Each
 * RegisterTick moves to the next line, resizes the bar, sets the percentage label and reports to
 * the window list's observer. The fixture is that observer and records each report as the width
 * followed by the text.
 */
#include "widgets/progress_window.h"

#include <gtest/gtest.h>

#include "base/global_variables.h"
#include "support/file_layer_fixture.h"
#include "widgets/label.h"
#include "widgets/window_list.h"

namespace quibbo {
namespace {

class ProgressWindowTest : public testing::FileLayerFixture, public WindowObserver {
protected:
    void SetUp() override {
        FileLayerFixture::SetUp();
        g_strAppPath = Files().AppPath();
        Windows().SetObserver(this);
    }
    void TearDown() override {
        Windows().SetObserver(nullptr);
        g_strAppPath.clear();
        FileLayerFixture::TearDown();
    }
    void OnProgress(int width, const std::string& text) override {
        updates.push_back(std::to_string(width) + " " + text);
    }
    std::string Percent(FrmProgressBar& bar) const {
        return bar.form().FindLabel("lblPercentLoaded")->caption();
    }
    int BarWidth(FrmProgressBar& bar) const {
        return bar.form().Find("shpProgressBar")->bounds().Width();
    }

    std::vector<std::string> updates;
};

TEST_F(ProgressWindowTest, TicksBeyondTheFileKeepShowingItsLastLine) {
    // Lines may end with CRLF or with LF alone, and the last two here use LF.
    install.Write("Info/TimeToLoad.txt",
                  "10\r\n20\r\n30\r\n40\r\n50\r\n60\r\n70\r\n80\r\n90\n97\n");
    FrmProgressBar bar;
    bar.TurnOnProgressBar();
    EXPECT_TRUE(bar.form().visible());
    for (int tick = 0; tick < 25; ++tick) {
        bar.RegisterTick();
    }
    ASSERT_EQ(updates.size(), 25u);
    // Widths are 5 pixels per percent: 10% gives 50 and 97% gives 485.
    EXPECT_EQ(updates[0], "50 10% loaded");
    EXPECT_EQ(updates[4], "250 50% loaded");
    EXPECT_EQ(updates[8], "450 90% loaded");
    for (std::size_t tick = 9; tick < 25; ++tick) {
        // Past the tenth line the file has nothing more, so each further tick still reports,
        // repeating 97%.
        EXPECT_EQ(updates[tick], "485 97% loaded") << tick;
    }
    // The tick count stops at the number of lines read.
    EXPECT_EQ(bar.ticks(), 10);
    EXPECT_EQ(BarWidth(bar), 485);
    bar.TurnOffProgressBar();
    EXPECT_FALSE(bar.form().visible());
    EXPECT_FALSE(bar.form().enabled());
}

TEST_F(ProgressWindowTest, AMissingOrEmptyFileLeavesTheBarAtItsFirstSize) {
    // The first pass runs with no file at all, the second with an empty one.
    for (const char* content : {static_cast<const char*>(nullptr), ""}) {
        if (content != nullptr) {
            install.Write("Info/TimeToLoad.txt", content);
        }
        FrmProgressBar bar;
        bar.TurnOnProgressBar();
        bar.RegisterTick();
        bar.RegisterTick();
        // Nothing is read, so the label keeps its first caption with a capital L, and no report or
        // diagnostic follows.
        EXPECT_EQ(Percent(bar), "0% Loaded");
        EXPECT_EQ(BarWidth(bar), 0);
    }
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(diagnostics.empty());
}

TEST_F(ProgressWindowTest, ALineThatIsNoPercentageIsReportedAndSkipped) {
    install.Write("Info/TimeToLoad.txt", "25\r\nhalf\r\n75\r\n");
    FrmProgressBar bar;
    bar.TurnOnProgressBar();
    bar.RegisterTick();
    bar.RegisterTick();
    // The second tick met "half", which gives no report, so the label still shows 25%; the third
    // tick reaches 75.
    EXPECT_EQ(Percent(bar), "25% loaded");
    bar.RegisterTick();
    EXPECT_EQ(updates, (std::vector<std::string>{"125 25% loaded", "375 75% loaded"}));
    EXPECT_TRUE(DiagnosedAbout("TimeToLoad.txt:2: \"half\" is not a percentage"));
}

TEST_F(ProgressWindowTest, TheBarIsFiveHundredPixelsTimesThePercentage) {
    FrmProgressBar bar;
    // 33.3 and 12.5 come to 166.5 and 62.5 pixels and show as 166 and 62; 130 is held at 500
    // pixels while the label still reads 130%.
    for (const auto& [percentage, width] : {std::pair{"50", 250},
                                            {"0", 0},
                                            {"100", 500},
                                            {"33.3", 166},
                                            {"12.5", 62},
                                            {"130", 500}}) {
        bar.UpdateProgressbar(percentage);
        EXPECT_EQ(BarWidth(bar), width) << percentage;
        EXPECT_EQ(Percent(bar), std::string(percentage) + "% loaded");
    }
}

}  // namespace
}  // namespace quibbo
