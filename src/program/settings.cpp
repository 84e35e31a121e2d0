/*
 * Reads and writes the one-line settings files in the application folder and moves their values to
 * and from the globals. Every read goes through FirstLine, which returns the first line trimmed,
 * or an empty string for a missing or empty file, so unknown content falls back to a default.
 * Every write replaces the file with a single line. It also copies the safe or normal
 * illness-script variants into place before a game and deletes the progress files on reset.
 */
#include "program/settings.h"

#include <string>

#include "base/file_layer.h"
#include "base/global_variables.h"
#include "base/vb_text.h"
#include "canvas/canvas_pictures.h"
#include "content/content_reader.h"
#include "content/text_files.h"

namespace quibbo {

namespace {

std::string FirstLine(const char* file) {
    auto reader = ContentReader::OpenIfExists(g_strAppPath + "\\" + file);
    return reader && !reader->AtEnd() ? std::string(TrimBlanks(reader->ReadLine())) : std::string();
}

void WriteLine(const char* file, const std::string& line) {
    // If the file cannot be opened, nothing is written and no error is raised.
    if (auto stream = OpenTextStream(g_strAppPath + "\\" + file, IOMode::ForWriting, true)) {
        stream->WriteLine(line);
        stream->Close();
    }
}

// The illness scripts that exist in a safe-mode and a normal-mode variant.
constexpr const char* kIllnessScripts[] = {
    "TRexBodyBobblerpatientillnessstate", "TRexHeadShooterpatientillnessstate",
    "TRexTailBlinkerpatientsecondtolastillnessstate",
    "BrontoHeadBobblerpatientillnessstate", "BrontoBodyShooterpatientillnessstate",
    "BrontoTailBobblerpatientsecondtolastillnessstate",
    "PterodactylHeadBlinkerpatientillnessstate", "PterodactylBodyBobblerpatientillnessstate",
    "PteroDactylWingsShooterpatientsecondtolastillnessstate",
    "TriceratopsBodyShooterpatientillnessstate", "TriceratopsHeadBobblerpatientillnessstate",
    "TriceratopsHornsBobblerpatientsecondtolastillnessstate",
    "StegosaurusBodyBlinkerpatientillnessstate", "StegosaurusHeadBlinkerpatientillnessstate",
    "StegosaurusSpikeBobblerpatientsecondtolastillnessstate",
    "VelociraptorBodyShooterpatientillnessstate", "VelociraptorHeadShooterpatientillnessstate",
    "VelociraptorArmsBobblerpatientsecondtolastillnessstate",
    "TrachodonBodyShooterpatientillnessstate", "TrachodonHeadBobblerpatientillnessstate",
    "TrachodonSpikesShooterpatientsecondtolastillnessstate",
    "MonocloniusBodyShooterpatientillnessstate", "MonocloniusHeadShooterpatientillnessstate",
    "MonocloniusHornBlinkerpatientsecondtolastillnessstate",
    "AnkyolsaurusBodyBlinkerpatientillnessstate", "AnkyolsaurusHeadBobblerpatientillnessstate",
    "AnkyolsaurusSpikesBlinkerpatientsecondtolastillnessstate",
    "DilophosaurusBodyShooterpatientillnessstate", "DilophosaurusHeadShooterpatientillnessstate",
    "DilophosaurusTailBobblerpatientsecondtolastillnessstate",
    "ChasmosaurusBodyShooterpatientillnessstate", "ChasmosaurusHeadBlinkerpatientillnessstate",
    "ChasmosaurusSpikeBobblerpatientsecondtolastillnessstate",
    "DimetrodenBodyBlinkerpatientillnessstate", "DimetrodenHeadBobblerpatientillnessstate",
    "DimetrodenSpikeShooterpatientsecondtolastillnessstate",
};

}  // namespace

void ReadOptionSettings() {
    g_bPersonalized = EqualsNoCase(FirstLine("Personalize.txt"), "on");
    const std::string difficulty = FirstLine("DifficultyLevel.txt");
    // Case is ignored: "hard" gives "Hard", while "Expert" or a missing file gives "Normal".
    g_strDifficulty = EqualsNoCase(difficulty, "Easy")   ? "Easy"
                      : EqualsNoCase(difficulty, "Hard") ? "Hard"
                                                         : "Normal";
    // Only an exact "16" selects 16-bit colour; anything else, including a missing file, gives 32.
    g_nColorDepth = FirstLine("GraphicsMode.txt") == "16" ? 16 : 32;
}

void ReadGameMode() {
    // A missing file is created with "Normal", so the read below always has a line to find.
    if (!FileExists(g_strAppPath + "\\GameMode.txt")) {
        WriteLine("GameMode.txt", "Normal");
    }
    // Any line other than "Safe" leaves the flag unchanged; Load clears it beforehand.
    if (EqualsNoCase(FirstLine("GameMode.txt"), "Safe")) {
        g_bSafeMode = true;
    }
}

void ChooseSafeMode() {
    g_bSafeMode = true;
    WriteLine("GameMode.txt", "Safe");
}

void SaveOptions() {
    WriteLine("personalize.txt", g_bPersonalized ? "On" : "Off");
    WriteLine("GraphicsMode.txt", g_nColorDepth == 32 ? "32" : "16");
    // Difficulty is written in the same normalised form it is read in, so only these three words
    // are ever stored.
    WriteLine("DifficultyLevel.txt", EqualsNoCase(g_strDifficulty, "Easy")   ? "Easy"
                                     : EqualsNoCase(g_strDifficulty, "Hard") ? "Hard"
                                                                             : "Normal");
}

bool AgeQuestionAnswered() {
    return FileExists(g_strAppPath + "\\DialogMode.txt");
}

void MarkAgeQuestionAnswered() {
    WriteLine("DialogMode.txt", "On");
}

void CopyScriptVariants(bool safe) {
    const std::string folder = g_strAppPath + "\\Info\\GlobalReferences\\scripts\\";
    for (const char* base : kIllnessScripts) {
        // For example, "TRexBodyBobblerpatientillnessstate" with safe set has its "safemode.txt"
        // file copied over the plain ".txt" one.
        const std::string variant = folder + base + (safe ? "safemode.txt" : "normalmode.txt");
        // A title without these illnesses has no variants: nothing to copy.
        if (FileExists(variant)) {
            Files().CopyFile(variant, folder + base + ".txt");
        }
    }
}

void ResetSavedProgress() {
    // Deleting GameMode.txt ends the saved safe mode, because the next ReadGameMode recreates it
    // as "Normal"; a missing DifficultyLevel.txt reads back as Normal.
    for (const char* file : {"userdata.txt", "Helpsys.txt", "GameMode.txt", "DifficultyLevel.txt"}) {
        DeleteFileIfExists(g_strAppPath + "\\" + file);
    }
    if (TitleHasCanvasPictures()) {
        ResetCanvasPictures();
    }
}

}  // namespace quibbo
