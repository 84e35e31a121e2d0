// The program from its first window to the start of the game, on the fixture
// title of the end-to-end tests, in this process.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/file_layer.h"
#include "base/global_variables.h"
#include "flow/game_logic_layer.h"
#include "platform/headless_frame_display.h"
#include "platform/platform.h"
#include "program/game_program.h"
#include "program/program_forms.h"
#include "support/temp_folder.h"
#include "widgets/form.h"
#include "widgets/label.h"
#include "widgets/option_button.h"
#include "widgets/picture_box.h"
#include "widgets/window_list.h"

namespace quibbo {
namespace {

// Runs GameProgram over a headless platform, the fixture title's install folder and a temporary
// player folder; as the WindowObserver it logs each form shown or hidden and each progress step
// into events, along with the program's end.
class FrontDoorTest : public ::testing::Test, public WindowObserver {
protected:
    void SetUp() override {
        // The observer goes in before the first run so the first windows are logged.
        Windows().SetObserver(this);
        NextRun();
    }
    void TearDown() override {
        // The program goes first; then the globals it changes return to their defaults for the
        // next test.
        program.reset();
        Windows().SetObserver(nullptr);
        InstallFileLayer(nullptr);
        g_strAppPath.clear();
        g_bSafeMode = false;
        g_bPersonalized = false;
        g_strDifficulty = "Normal";
    }

    // The program as it starts again over the same folders.
    void NextRun() {
        // The old program is dropped before its platform is replaced; the new program reads
        // whatever earlier runs left in data.
        program.reset();
        platform.reset();
        platform = std::make_unique<ScopedHeadlessPlatform>();
        InstallFileLayer(std::make_unique<FileLayer>(
            std::filesystem::path(QUIBBO_SOURCE_DIR) / "tests/fixtures/mini", data.path()));
        // The application path comes from the newly installed file layer.
        g_strAppPath = Files().AppPath();
        program = std::make_unique<GameProgram>();
        program->SetMainWindow(display);
        program->SetEndHandler([this] { events.push_back("end"); });
        // Cleared last, so only events from Open onward are compared.
        events.clear();
    }
    // Without DialogMode.txt the program takes the start as the first and asks the age.
    void FirstEverStart() { Files().DeleteFile("\\DialogMode.txt"); }

    void OnWindowState(const Form& form, WindowState state) override {
        events.push_back(form.name() + " " + WindowStateName(state));
    }
    void OnProgress(int width, const std::string& text) override {
        events.push_back("progress " + std::to_string(width) + " " + text);
    }

    ProgramForms& Forms() { return program->forms(); }
    // Controls are picked by picture index or by option caption, so the numbers in the tests are
    // picture indices on each form.
    void Press(Form& form, int index) { form.PressControl(*form.Picture(index)); }
    void Choose(Form& form, const std::string& caption) {
        form.PressControl(*form.FindOption(caption));
    }
    bool Has(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    std::string Setting(const char* file) const { return data.Read(file); }
    // A file in the player's folder, as an earlier run left it; the program starts again to see it.
    void Left(const char* file, const char* content) {
        // Each call restarts the program, so several Left calls build up the folder and only the
        // last run is used.
        data.Write(file, content);
        NextRun();
    }

    testing::TempFolder data;
    std::unique_ptr<ScopedHeadlessPlatform> platform;
    HeadlessFrameDisplay display;
    std::unique_ptr<GameProgram> program;
    std::vector<std::string> events;
};

TEST_F(FrontDoorTest, TheFirstStartAsksTheAgeBeforeTheGameAndTheNextGoesStraightIn) {
    FirstEverStart();
    program->Open();
    // First start: the splash and the launcher show, GameMode.txt is written as Normal and the
    // colour depth is 32.
    EXPECT_EQ(events, (std::vector<std::string>{"DeruRizez shown", "QuibboPrompt shown"}));
    EXPECT_EQ(Setting("GameMode.txt"), "Normal\r\n");
    EXPECT_EQ(g_strDifficulty, "Normal");
    EXPECT_FALSE(g_bPersonalized);
    EXPECT_EQ(g_nColorDepth, 32);
    // Beside the character, tops level.
    EXPECT_EQ(Forms().launcher.form().screenRect().left,
              Forms().startUpWindow.form().screenRect().right);
    EXPECT_EQ(Forms().launcher.form().screenRect().top,
              Forms().startUpWindow.form().screenRect().top);

    // Picture 1 starts the game, but on a first start the age question comes first and the game
    // waits.
    Press(Forms().launcher.form(), 1);
    EXPECT_FALSE(program->GameRunning());
    EXPECT_TRUE(Forms().difficultyMenu.form().visible());
    EXPECT_FALSE(Forms().launcher.form().visible());
    Choose(Forms().difficultyMenu.form(), "8+ Years Old");
    Press(Forms().difficultyMenu.form(), 2);  // the highlighted OK acts as OK
    ASSERT_TRUE(program->GameRunning());
    // After the answer the settings are written, DialogMode.txt included, which makes the next
    // start skip the question.
    EXPECT_EQ(Setting("DialogMode.txt"), "On\r\n");
    EXPECT_EQ(g_strDifficulty, "Hard");
    EXPECT_EQ(Setting("DifficultyLevel.txt"), "Hard\r\n");
    EXPECT_EQ(Setting("personalize.txt"), "Off\r\n");
    EXPECT_EQ(Setting("GraphicsMode.txt"), "32\r\n");
    for (const char* hidden :
         {"DeruRizez", "QuibboPrompt", "frmDifficultyMenu", "frmProgressBar"}) {
        EXPECT_FALSE(Windows().Find(hidden)->visible()) << hidden;
    }
    EXPECT_TRUE(Forms().mainWindow.visible());
    EXPECT_EQ(Forms().mainWindow.caption(), "Zarnok");
    program->ShutDownGame();

    // A second run over the same folder: no age question, and Hard is read back.
    NextRun();
    program->Open();
    Press(Forms().launcher.form(), 1);
    EXPECT_TRUE(program->GameRunning());
    EXPECT_FALSE(Has("frmDifficultyMenu shown"));
    EXPECT_EQ(g_strDifficulty, "Hard");
}

TEST_F(FrontDoorTest, EachAgeGroupGivesItsDifficultyAndClosingTheQuestionAnswersItToo) {
    const struct {
        const char* choice;  // "" chooses nothing
        int finish;          // OK (1) or the close button (7)
        const char* difficulty;
    } cases[] = {
        {"", 1, "Normal"},
        {"3 - 4 Years Old", 1, "Easy"},
        {"5 - 7 Years Old", 7, "Normal"},
        {"8+ Years Old", 7, "Hard"},
    };
    // Each case starts afresh as a first start; closing the question with 7 keeps the chosen age,
    // and choosing nothing gives Normal.
    for (const auto& c : cases) {
        NextRun();
        FirstEverStart();
        program->Open();
        Press(Forms().launcher.form(), 1);
        if (*c.choice != '\0') {
            Choose(Forms().difficultyMenu.form(), c.choice);
        }
        Press(Forms().difficultyMenu.form(), c.finish);
        EXPECT_TRUE(program->GameRunning()) << c.choice;
        EXPECT_EQ(g_strDifficulty, c.difficulty) << c.choice;
        program->ShutDownGame();
    }
}

TEST_F(FrontDoorTest, SafeModeChosenAfterAnUncleanExitPlaysAtEasyWithoutAskingUntilReset) {
    // A GameRunning.txt left behind marks an unclean exit and brings up the safe-mode question.
    Left("GameRunning.txt", "on\r\n");  // the last game never ended in order
    Left("DifficultyLevel.txt", "Hard\r\n");
    Left("userdata.txt", "saved\r\n");
    program->Open();
    EXPECT_EQ(events, (std::vector<std::string>{"DeruRizez shown", "frmSafeMode shown"}));
    EXPECT_EQ(Forms().safeMode.form().screenRect().left,
              Forms().startUpWindow.form().screenRect().right);
    Press(Forms().safeMode.form(), 1);  // "Safe Mode" is chosen at first
    EXPECT_EQ(Setting("GameMode.txt"), "Safe\r\n");
    EXPECT_TRUE(Forms().launcher.form().visible());
    Press(Forms().launcher.form(), 1);
    EXPECT_EQ(g_strDifficulty, "Easy");
    EXPECT_EQ(Setting("DifficultyLevel.txt"), "Hard\r\n");  // saved before safe mode forces Easy
    program->ShutDownGame();

    // With GameMode.txt at Safe, later unclean exits skip the question and go on at Easy; the
    // second pass leaves the launcher open for the reset.
    for (int run = 0; run < 2; ++run) {
        Left("GameRunning.txt", "On\r\n");
        program->Open();
        EXPECT_FALSE(Has("frmSafeMode shown"));
        EXPECT_TRUE(g_bSafeMode);
        ASSERT_TRUE(Forms().launcher.form().visible());
        if (run == 0) {
            Press(Forms().launcher.form(), 1);
            EXPECT_EQ(g_strDifficulty, "Easy");
            program->ShutDownGame();
        }
    }
    // Reset from the options dialog: the saved game goes at once, and safe mode with it.
    Press(Forms().launcher.form(), 5);
    // Answering Yes to the reset and pressing OK deletes the saved game and GameMode.txt at once.
    Choose(Forms().optionsMenu.form(), "Yes");
    Press(Forms().optionsMenu.form(), 1);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "userdata.txt"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "GameMode.txt"));
    EXPECT_TRUE(Forms().launcher.form().visible());

    Left("GameRunning.txt", "On\r\n");
    program->Open();
    // With GameMode.txt gone, the next unclean exit asks again and writes Normal.
    EXPECT_TRUE(Has("frmSafeMode shown"));
    EXPECT_EQ(Setting("GameMode.txt"), "Normal\r\n");
}

TEST_F(FrontDoorTest, NormalModeAfterAnUncleanExitKeepsTheChosenDifficulty) {
    // The flag and difficulty files are read without regard to case, so ON and hard both count.
    Left("GameRunning.txt", "ON\r\n");
    Left("DifficultyLevel.txt", "hard\r\n");
    program->Open();
    Choose(Forms().safeMode.form(), "Normal Mode");
    Press(Forms().safeMode.form(), 7);  // close does what OK does
    EXPECT_EQ(Setting("GameMode.txt"), "Normal\r\n");
    Press(Forms().launcher.form(), 1);
    // Normal mode keeps the saved difficulty, read here as Hard.
    EXPECT_EQ(g_strDifficulty, "Hard");
}

TEST_F(FrontDoorTest, OptionsTakeEffectAtOnceAndAreWrittenAtTheNextSaveOptions) {
    Left("Personalize.txt", "Off\r\n");
    Left("DifficultyLevel.txt", "Easy\r\n");
    program->Open();
    FrmOptionsMenu& options = Forms().optionsMenu;
    Press(Forms().launcher.form(), 5);
    EXPECT_FALSE(Forms().launcher.form().visible());
    EXPECT_TRUE(options.form().FindOption("Easy")->value());
    EXPECT_TRUE(options.form().FindOption("Off")->value());
    EXPECT_TRUE(options.form().FindOption("No")->value());
    Choose(options.form(), "Hard");
    Choose(options.form(), "On");
    // OK applies the choices to the globals at once, but the files keep their old values.
    Press(options.form(), 1);
    EXPECT_EQ(g_strDifficulty, "Hard");
    EXPECT_TRUE(g_bPersonalized);
    EXPECT_EQ(Setting("Personalize.txt"), "Off\r\n");
    EXPECT_EQ(Setting("DifficultyLevel.txt"), "Easy\r\n");
    // Starting the game saves the options.
    Press(Forms().launcher.form(), 1);
    EXPECT_EQ(Setting("Personalize.txt"), "On\r\n");
    EXPECT_EQ(Setting("DifficultyLevel.txt"), "Hard\r\n");
}

TEST_F(FrontDoorTest, TheLoadingWindowStepsThroughAShorterPercentagesFile) {
    Left("Info/TimeToLoad.txt", "10\r\n50\r\n");
    program->Open();
    events.clear();
    Press(Forms().launcher.form(), 1);
    // One tick at the start, three for the registries, one for the canvas, and
    // one per global object (two here): the file's last line from the second on.
    const std::vector<std::string> expected = {
        "DeruRizez hidden",        "QuibboPrompt hidden",     "Zoomble_Game_Screen shown",
        "frmProgressBar shown",    "progress 50 10% loaded",  "progress 250 50% loaded",
        "progress 250 50% loaded", "progress 250 50% loaded", "progress 250 50% loaded",
        "progress 250 50% loaded", "progress 250 50% loaded", "frmProgressBar hidden"};
    // The bar width is five per percent, so 10% gives 50 and 50% gives 250; the file's first line
    // serves the first tick and its last line every later one.
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(Forms().mainWindow.enabled());
}

TEST_F(FrontDoorTest, TheLaunchersButtonsAndLinksReachTheShell) {
    program->Open();
    Form& launcher = Forms().launcher.form();
    // Picture 14 opens the buy link and 9 beeps; label2 opens the site whether the flag is false
    // or true, and label3 opens mail.
    Press(launcher, 14);
    Press(launcher, 9);
    launcher.ClickLabel(Forms().launcher.label2(), false);
    launcher.ClickLabel(Forms().launcher.label2(), true);
    launcher.ClickLabel(Forms().launcher.label3(), false);
    Press(launcher, 3);  // the photo wizard is not there yet: nothing happens
    std::vector<std::string> calls;
    // The headless shell records each call; beeps carry no text.
    for (const ShellCall& call : platform->shell().Calls()) {
        calls.push_back(call.kind == ShellCall::Kind::Beep ? "beep" : call.text);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "https://quibbo.example.org/buy", "beep", "https://quibbo.example.org/",
                         "https://quibbo.example.org/", "mailto:help@quibbo.example.org"}));
    EXPECT_TRUE(launcher.visible());
    // Picture 7 minimizes the launcher rather than closing it.
    Press(launcher, 7);
    EXPECT_TRUE(launcher.minimized());
}

TEST_F(FrontDoorTest, LeavingFromTheLauncherEndsTheProgramWithoutTheCrashFlag) {
    program->Open();
    // Picture 12 leaves: the program ends, the crash flag file is gone and no options are saved.
    Press(Forms().launcher.form(), 12);
    EXPECT_EQ(events.back(), "end");
    EXPECT_TRUE(Has("DeruRizez hidden"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "GameRunning.txt"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "personalize.txt"));  // close saves nothing

    NextRun();
    program->Open();
    Forms().launcher.form().Unload();  // the desktop closes the launcher: the options are saved
    EXPECT_EQ(events.back(), "end");
    EXPECT_EQ(Setting("personalize.txt"), "Off\r\n");
    EXPECT_FALSE(std::filesystem::exists(data.path() / "GameRunning.txt"));
}

TEST_F(FrontDoorTest, TheLaunchersGuardsEndTheProgramBeforeAnythingIsRead) {
    const struct {
        bool otherCopy;
        OsVersion os;
        const char* answer;
        bool ends;
        const char* message;  // "" for none
    } cases[] = {
        {true, {6, 1}, "", true, "Another version of Quibbo is already running"},
        {false, {4, 10}, "No", true, "Would you like to continue trying to run the game?"},
        {false, {4, 0}, "Yes", false, "Quibbo is designed to run on Windows 2000 and Windows XP."},
        {false, {5, 0}, "", false, ""},
    };
    for (const auto& c : cases) {
        // GameMode.txt is removed each time, so finding it again shows the run got past the
        // guards.
        std::filesystem::remove(data.path() / "GameMode.txt");
        NextRun();
        platform->shell().SetOtherInstanceRunning(c.otherCopy);
        platform->shell().SetOsVersion(c.os);
        if (*c.answer != '\0') {
            // The queued answer replies to the one message the guard raises.
            platform->shell().QueueAnswer(c.answer);
        }
        program->Open();
        // Another running copy, or version 4.10 answered No, ends the program before the launcher
        // shows; 4.0 answered Yes goes on, and 5.0 passes without a message.
        EXPECT_EQ(Has("end"), c.ends) << c.message;
        EXPECT_EQ(Forms().launcher.form().visible(), !c.ends) << c.message;
        EXPECT_EQ(std::filesystem::exists(data.path() / "GameMode.txt"), !c.ends) << c.message;
        const auto& calls = platform->shell().Calls();
        if (*c.message == '\0') {
            EXPECT_TRUE(calls.empty());
        } else {
            ASSERT_EQ(calls.size(), 1u) << c.message;
            // Each guard message is a single shell call, and its title is checked here.
            EXPECT_EQ(calls[0].title, "Quibbo");
            EXPECT_NE(calls[0].text.find(c.message), std::string::npos) << calls[0].text;
        }
    }
}

}  // namespace
}  // namespace quibbo
