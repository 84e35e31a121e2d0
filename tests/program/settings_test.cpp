/*
 * Tests the routines that read, save and reset the player's settings files, against a file layer
 * with an install folder and a player folder. Each test writes its files, calls UseLayer, calls
 * one routine, then checks the globals it set or the files it left. TearDown puts every global
 * these tests touch back to the values the no-file case expects, so no test sees another's
 * settings.
 */
#include "program/settings.h"

#include <gtest/gtest.h>

#include "base/global_variables.h"
#include "support/file_layer_fixture.h"

namespace quibbo {
namespace {

class SettingsTest : public testing::FileLayerFixture {
protected:
    void SetUp() override {
        FileLayerFixture::SetUp();
        g_strAppPath = Files().AppPath();
        g_bSafeMode = false;
    }
    // The globals are restored before the base TearDown. "Normal", false and 32 are the values a
    // read with no files yields.
    void TearDown() override {
        g_strAppPath.clear();
        g_bSafeMode = false;
        g_strDifficulty = "Normal";
        g_bPersonalized = false;
        g_nColorDepth = 32;
        FileLayerFixture::TearDown();
    }
};

// The cases share one player folder and run in order. The names are written in mixed case, so each
// read must find its file whatever its case. "HARD" becomes "Hard", and "  ON  " followed by a
// second line still counts as on. "medium", "Hard Normal", "24" and "sixteen" fall back to Normal
// and 32, "yes" leaves personalization off, and "16" with no line end is still read.
TEST_F(SettingsTest, EachSettingsFileGivesItsValueOrTheDefaultQuietly) {
    const struct {
        const char* personalize;  // nullptr: no file
        const char* difficulty;
        const char* graphics;
        bool personalized;
        const char* expectedDifficulty;
        int depth;
    } cases[] = {
        {nullptr, nullptr, nullptr, false, "Normal", 32},
        {"", "", "", false, "Normal", 32},
        {"On\r\n", "HARD\r\n", "16\r\n", true, "Hard", 16},
        {"on\n", "easy\n", "16", true, "Easy", 16},
        {"  ON  \r\nOff\r\n", "medium\r\n", "24\r\n", true, "Normal", 32},
        {"yes\r\n", "Hard Normal\r\n", "sixteen\r\n", false, "Normal", 32},
    };
    for (const auto& c : cases) {
        for (const auto& [file, content] : {std::pair{"personalize.TXT", c.personalize},
                                            {"difficultylevel.txt", c.difficulty},
                                            {"GRAPHICSMODE.txt", c.graphics}}) {
            // Each file is removed first, so a nullptr case sees no file at all rather than the
            // previous case's content. An empty string writes an empty file instead.
            std::filesystem::remove(player.path() / file);
            if (content != nullptr) {
                player.Write(file, content);
            }
        }
        UseLayer();
        ReadOptionSettings();
        EXPECT_EQ(g_bPersonalized, c.personalized) << c.personalize;
        EXPECT_EQ(g_strDifficulty, c.expectedDifficulty) << c.difficulty;
        EXPECT_EQ(g_nColorDepth, c.depth) << c.graphics;
    }
    // This is checked once, after all six cases: no missing, empty or unreadable value may raise a
    // diagnostic.
    EXPECT_TRUE(diagnostics.empty());
}

// With no GameMode.txt, the read writes one holding "Normal\r\n" and leaves safe mode off.
// Lower-case "safe" then turns safe mode on, and the file is not rewritten.
TEST_F(SettingsTest, GameModeIsMadeNormalWhenMissingAndOnlySafeTurnsSafeModeOn) {
    ReadGameMode();
    EXPECT_EQ(player.Read("GameMode.txt"), "Normal\r\n");
    EXPECT_FALSE(g_bSafeMode);
    player.Write("GameMode.txt", "safe\n");
    UseLayer();
    ReadGameMode();
    EXPECT_TRUE(g_bSafeMode);
    EXPECT_EQ(player.Read("GameMode.txt"), "safe\n");
}

// Personalize.txt already exists with a capital P, so SaveOptions must overwrite it. "hard" is
// saved as "Hard", and each value ends in CRLF.
TEST_F(SettingsTest, SaveOptionsWritesTheThreeOptionsOverWhatWasThere) {
    player.Write("Personalize.txt", "Off\r\n");
    UseLayer();
    g_bPersonalized = true;
    g_strDifficulty = "hard";
    g_nColorDepth = 16;
    SaveOptions();
    // One file each, in whatever case it already had.
    EXPECT_EQ(player.Read("Personalize.txt"), "On\r\n");
    // The lower-case name may exist only as the same file, as on a case-insensitive file system.
    EXPECT_FALSE(std::filesystem::exists(player.path() / "personalize.txt") &&
                 !std::filesystem::equivalent(player.path() / "personalize.txt",
                                              player.path() / "Personalize.txt"));
    EXPECT_EQ(player.Read("DifficultyLevel.txt"), "Hard\r\n");
    EXPECT_EQ(player.Read("GraphicsMode.txt"), "16\r\n");
}

// Reset removes progress files from either folder, in any case, and keeps Personalize.txt. It also
// leaves painting1.bmp reading as GlobalCanvas.bmp does, "blank".
TEST_F(SettingsTest, ResetDeletesTheSavedProgressWhateverCaseItsFilesAreIn) {
    install.Write("HelpSys.txt", "True\r\n");  // shipped with the title
    player.Write("USERDATA.TXT", "saved\r\n");
    player.Write("GameMode.txt", "Safe\r\n");
    player.Write("DifficultyLevel.txt", "Easy\r\n");
    player.Write("Personalize.txt", "On\r\n");
    install.Write("Info/GlobalReferences/Canvas/GlobalCanvas.bmp", "blank");
    install.Write("Info/GlobalReferences/Canvas/painting1.bmp", "a painting");
    UseLayer();
    ResetSavedProgress();
    for (const char* file :
         {"userdata.txt", "helpsys.txt", "gamemode.txt", "difficultylevel.txt"}) {
        EXPECT_FALSE(Files().FileExists(std::string("\\") + file)) << file;
    }
    EXPECT_TRUE(Files().FileExists("\\Personalize.txt"));
    EXPECT_EQ(Files().ReadFile("\\Info\\GlobalReferences\\Canvas\\painting1.bmp"), "blank");
}

// The illness scripts by creature, written out as the title's makers name them.
std::vector<std::string> IllnessScripts() {
    const struct {
        const char* creature;
        const char* first;
        const char* second;
        const char* third;
    } rows[] = {
        {"TRex", "BodyBobbler", "HeadShooter", "TRexTailBlinker"},
        {"Bronto", "HeadBobbler", "BodyShooter", "BrontoTailBobbler"},
        {"Pterodactyl", "HeadBlinker", "BodyBobbler", "PteroDactylWingsShooter"},
        {"Triceratops", "BodyShooter", "HeadBobbler", "TriceratopsHornsBobbler"},
        {"Stegosaurus", "BodyBlinker", "HeadBlinker", "StegosaurusSpikeBobbler"},
        {"Velociraptor", "BodyShooter", "HeadShooter", "VelociraptorArmsBobbler"},
        {"Trachodon", "BodyShooter", "HeadBobbler", "TrachodonSpikesShooter"},
        {"Monoclonius", "BodyShooter", "HeadShooter", "MonocloniusHornBlinker"},
        {"Ankyolsaurus", "BodyBlinker", "HeadBobbler", "AnkyolsaurusSpikesBlinker"},
        {"Dilophosaurus", "BodyShooter", "HeadShooter", "DilophosaurusTailBobbler"},
        {"Chasmosaurus", "BodyShooter", "HeadBlinker", "ChasmosaurusSpikeBobbler"},
        {"Dimetroden", "BodyBlinker", "HeadBobbler", "DimetrodenSpikeShooter"},
    };
    std::vector<std::string> names;
    for (const auto& row : rows) {
        // The first row gives "TRexBodyBobblerpatientillnessstate". The third name uses the third
        // column alone: "TRexTailBlinkerpatientsecondtolastillnessstate".
        names.push_back(std::string(row.creature) + row.first + "patientillnessstate");
        names.push_back(std::string(row.creature) + row.second + "patientillnessstate");
        names.push_back(std::string(row.third) + "patientsecondtolastillnessstate");
    }
    return names;
}

// Each of the 36 names has a safe variant, a normal variant and a shipped base file.
// CopyScriptVariants must overwrite the base file with the chosen variant, safe first, then
// normal.
TEST_F(SettingsTest, TheDifficultyPicksTheSafeOrNormalVariantOfEachOfTheThirtySixIllnessScripts) {
    const std::string folder = "Info/GlobalReferences/scripts/";
    const auto names = IllnessScripts();
    for (const auto& base : names) {
        install.Write(folder + base + "safemode.txt", "safe " + base + "\r\n");
        install.Write(folder + base + "normalmode.txt", "normal " + base + "\r\n");
        install.Write(folder + base + ".txt", "shipped\r\n");
    }
    install.Write(folder + "OtherScriptsafemode.txt", "not an illness\r\n");
    UseLayer();
    int written = 0;
    // 36 names times 2 calls gives 72 writes, so each base file is written once per call and
    // nothing else is written.
    Files().SetWriteListener([&](const std::string&) { ++written; });
    for (const bool safe : {true, false}) {
        CopyScriptVariants(safe);
        for (const auto& base : names) {
            EXPECT_EQ(Files().ReadFile("\\" + folder + base + ".txt"),
                      (safe ? "safe " : "normal ") + base + "\r\n");
        }
    }
    EXPECT_EQ(written, 72);
    // OtherScriptsafemode.txt has the suffix but is not in the list, so no OtherScript.txt is
    // made.
    EXPECT_FALSE(Files().FileExists("\\" + folder + "OtherScript.txt"));
    EXPECT_TRUE(diagnostics.empty());
}

// With no scripts installed, every variant is skipped with no diagnostic and nothing is written.
TEST_F(SettingsTest, ATitleWithoutIllnessScriptsCopiesNothing) {
    CopyScriptVariants(true);
    EXPECT_TRUE(diagnostics.empty());
    EXPECT_TRUE(std::filesystem::is_empty(player.path()));
}

}  // namespace
}  // namespace quibbo
