/*
 * Tests LoadSoundFile, which reads an object's sounds.txt as four-line records of name, sound
 * path, loop word and options into a keyed list of SoundStates sharing one player. A record whose
 * path is globalsound_<name> links to a state registered in g_cGlobalSoundStates instead of making
 * a new one. The fixture writes two .wma files in the nurse folder and registers the global states
 * Theme and Fanfare; TearDown clears the registry so no test sees another's globals. Bad records
 * are reported as diagnostics naming the file and line and are skipped, while the rest still load.
 */
#include "object/sound_file.h"

#include <gtest/gtest.h>

#include "base/string_functions.h"
#include "object/global_sound_states.h"
#include "support/sound_fixture.h"

namespace quibbo {
namespace {

// An object named nurse in \Info\Nurse\, beside two global sounds.
class SoundFileTest : public testing::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // Only .wma files are written; the records name .wav paths, and these files are found
        // under the .wma name.
        WriteTone("Info/Nurse/hello.wma", 0.5);
        WriteTone("Info/Nurse/nursehi.wma", 0.5);
        AddGlobal("Theme");
        AddGlobal("Fanfare");
    }
    void TearDown() override {
        g_cGlobalSoundStates.Clear();
        SoundFixture::TearDown();
    }

    static void AddGlobal(const std::string& name) {
        auto state = std::make_shared<SoundState>();
        state->SetName(name);
        // Registered under the name as written, so a lookup by "theme" or "FANFARE" must match
        // without regard to case.
        g_cGlobalSoundStates.Add(name, state);
    }

    // Loads \Info\Nurse\sounds.txt holding `text`.
    void Load(const std::string& text) {
        install.Write("Info/Nurse/sounds.txt", text);
        // player and states are passed in and filled by LoadSoundFile; nurse is the object name
        // used for <objectname>.
        LoadSoundFile(Full("\\Info\\Nurse\\sounds.txt"), "nurse", resolve, player, states);
    }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& entry : states) {
            keys.push_back(entry.key);
        }
        return keys;
    }

    // Stands in for the object's LoadCurrentDirectory.
    PathResolver resolve = [](const std::string& path) {
        return SF_replace(path, "<CurrentDirectory>\\", "\\Info\\Nurse\\");
    };
    std::shared_ptr<DShowObj> player;
    KeyedList<std::shared_ptr<SoundState>> states;
};

TEST_F(SoundFileTest, RecordsAreFiledUnderTheRightNames) {
    // hello is the object's own sound; the theme record is keyed by the global's own name "Theme"
    // whatever its name line says; cheer keeps its own name but shares the global Fanfare state;
    // greet's <objectname> becomes "nurse", giving nursehi.
    Load(
        "hello\r\n<CurrentDirectory>\\hello.wav\r\nloop\r\nnothing\r\n"
        "globalsound_theme\r\nanything\r\nnonloop\r\nload\r\n"
        "cheer\r\nglobalsound_FANFARE\r\nloop\r\nnothing\r\n"
        "greet\r\n<CurrentDirectory>\\<objectname>hi.wav\r\nnoloop\r\nload_now\r\n");
    ASSERT_TRUE(player);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"hello", "Theme", "cheer", "greet"}));
    // Keys and global names are both looked up without regard to case.
    EXPECT_EQ(states.Get("THEME"), FindGlobalSoundState("theme"));
    EXPECT_EQ(states.Get("cheer"), FindGlobalSoundState("fanfare"));

    const auto hello = states.Get("hello");
    EXPECT_EQ(hello->Sound(), Full("\\Info\\Nurse\\hello.wma"));
    EXPECT_TRUE(hello->FileFound());
    EXPECT_TRUE(hello->IsOwned());
    EXPECT_EQ(hello->Player(), player);
    EXPECT_TRUE(hello->DoWeLoop());
    // hello's options are "nothing", so it is not preloaded; greet's "load_now" preloads it, which
    // is why the shared player holds greet's file.
    EXPECT_FALSE(hello->Loaded());

    const auto greet = states.Get("greet");
    EXPECT_EQ(greet->Sound(), Full("\\Info\\Nurse\\nursehi.wma"));
    EXPECT_FALSE(greet->DoWeLoop());
    EXPECT_TRUE(greet->Loaded());
    EXPECT_EQ(player->FileName(), greet->Sound());
    EXPECT_FALSE(FindGlobalSoundState("theme")->Loaded())
        << "a global record's options are not used";
    EXPECT_TRUE(diagnostics.empty());
}

// Preloading needs "load" as a word of its own, which may stand beside an underscore or a space,
// in any case; as part of a longer word such as "loader" or "preload" it does nothing.
TEST_F(SoundFileTest, OnlyAWordStartingWithLoadPreloads) {
    const struct {
        const char* options;
        bool preloads;
    } cases[] = {{"load", true},    {"LOAD_later", true}, {"quiet load", true}, {"_load", true},
                 {"loader", false}, {"preload", false},   {"nothing", false},   {"", false}};
    for (const auto& c : cases) {
        // Cleared each pass, or the next record named hello would be refused as a duplicate.
        states.Clear();
        Load(std::string("hello\r\n<CurrentDirectory>\\hello.wav\r\nnoloop\r\n") + c.options +
             "\r\n");
        EXPECT_EQ(states.Get("hello")->Loaded(), c.preloads) << c.options;
        EXPECT_EQ(player->HasSound(), c.preloads) << c.options;
    }
}

TEST_F(SoundFileTest, BadRecordsAreReportedAndSkipped) {
    Load(
        "hello\r\n<CurrentDirectory>\\hello.wav\r\nloop\r\nnothing\r\n"
        "globalsound_gone\r\nx\r\nloop\r\nnothing\r\n"
        "boo\r\nglobalsound_gone\r\nloop\r\nnothing\r\n"
        "HELLO\r\n<CurrentDirectory>\\nursehi.wav\r\nloop\r\nload\r\n"
        "silent\r\n<CurrentDirectory>\\missing.wav\r\nloop\r\nnothing\r\n"
        "cut\r\n<CurrentDirectory>\\hello.wav\r\n");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"hello", "silent"}));
    // A record whose file is missing is reported but still kept in the list.
    EXPECT_FALSE(states.Get("silent")->FileFound()) << "a missing file keeps its state";
    // The duplicate HELLO asks to preload, but since it is refused nothing reaches the player.
    EXPECT_FALSE(player->HasSound()) << "a refused record loads nothing";
    const std::string file = Files().AppPath() + "/Info/Nurse/sounds.txt";
    for (const std::string& expected :
         {file + ":5: there is no global sound \"gone\"",
          file + ":10: there is no global sound \"gone\"",
          file + ":13: the sound state \"HELLO\" is already defined",
          file + ":18: the sound file " + Full("\\Info\\Nurse\\missing.wma") + " does not exist",
          file + ":21: a sound record needs four lines"}) {
        EXPECT_TRUE(DiagnosedAbout(expected)) << expected;
    }
    EXPECT_EQ(diagnostics.size(), 5u);
}

TEST_F(SoundFileTest, AFileWithoutRecordsStillGivesThePlayer) {
    // Two blank lines make no record, so nothing is reported.
    Load("\r\n\r\n");
    EXPECT_TRUE(player);
    EXPECT_TRUE(states.Empty());
    EXPECT_TRUE(diagnostics.empty()) << "blank lines at the end are no record";

    player.reset();
    // Even for a file that does not exist a player is made; the failure shows up as a single
    // message box call on the shell.
    LoadSoundFile(Full("\\Info\\Nurse\\none.txt"), "nurse", resolve, player, states);
    EXPECT_TRUE(player);
    ASSERT_EQ(platform.shell().Calls().size(), 1u);
    EXPECT_EQ(platform.shell().Calls()[0].text,
              "File " + Files().AppPath() + "/Info/Nurse/none.txt not found");
}

}  // namespace
}  // namespace quibbo
