/*
 * Builds the launcher, guards the program's start and routes each picture button to the play, buy,
 * photo or options path. Load, called from OpenStartUpWindow, clears safe mode, checks for a
 * running copy and the system version, then reads the settings into the globals and the options
 * dialog. Play leads either to the age question or to processGameState, which saves the options
 * and hands over to ShowMainWindow. Closing ends the program without saving; unloading saves
 * first.
 */
#include "program/quibbo_prompt.h"

#include <filesystem>

#include "base/file_layer.h"
#include "base/global_variables.h"
#include "base/maker_contacts.h"
#include "platform/platform.h"
#include "program/game_program.h"
#include "program/program_forms.h"
#include "program/settings.h"
#include "widgets/label.h"

namespace quibbo {
namespace {

DialogSpec LauncherSpec() {
    DialogSpec spec;
    spec.name = "QuibboPrompt";
    spec.caption = "Zarnok";
    spec.width = QuibboPrompt::kWidth;
    spec.height = QuibboPrompt::kHeight;
    spec.firstPicture = 1;
    spec.lastPicture = 14;
    spec.captionButtons = {7, 9, 11};
    // The picture numbers 1, 13, 3 and 5 are the indices ButtonDown switches on.
    spec.buttons = {
        {1, {60, 118, 340, 184}, "play", "Play"},
        {13, {60, 194, 340, 252}, "buy", "Buy the Game"},
        {3, {60, 262, 340, 320}, "photo", "Your Photo"},
        {5, {60, 330, 340, 388}, "options", "Options"},
    };
    return spec;
}

// FNV-1a: the same key in every copy of the program, whatever its build.
std::string Fnv1aHex(const std::string& text) {
    // These are the 64-bit FNV-1a offset basis and prime, so the result depends only on the text,
    // not on the standard library's hashing.
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    char hex[17];
    // Sixteen zero-padded hex digits plus the terminator fill the 17-byte buffer.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

}  // namespace

std::string InstanceKey() {
    std::error_code error;
    // The canonical form gives one key for different spellings of the same folder; if it fails,
    // the folder is used as given.
    std::filesystem::path folder =
        std::filesystem::weakly_canonical(Files().installFolder(), error);
    if (error) {
        folder = Files().installFolder();
    }
    // The folder name keeps the key readable, and the hash of the full path keeps two installs
    // with the same folder name apart.
    return folder.filename().string() + "-" + Fnv1aHex(folder.string());
}

QuibboPrompt::QuibboPrompt(GameProgram& program)
    : ChromeDialog(LauncherSpec()), m_program(program) {
    m_label2 = &AddLabel("Label2", {16, 396, 330, 428}, "", DialogFont(9));
    m_label3 = &AddLabel("Label3", {16, 430, 330, 448}, kSupportEmail, DialogFont(9));
    AddLink(*m_label2);
    AddLink(*m_label3);
}

bool QuibboPrompt::Load() {
    // ReadGameMode only ever turns safe mode on, so the flag is cleared here before the file is
    // read.
    g_bSafeMode = false;
    m_label2->SetCaption(std::string(kMakerWebPage) + "\n" + kMakerName);
    // The title number is fixed at 9 for this title; the caption goes to the main window later.
    form().SetCaption("Zarnok");
    LoadChrome();
    if (!GuardTheStart()) {
        return false;
    }
    // Settings are read only after both guards pass, and the options dialog takes its buttons from
    // them right after.
    ReadOptionSettings();
    m_program.forms().optionsMenu.SetButtonsFromSettings();
    ReadGameMode();
    return true;
}

bool QuibboPrompt::GuardTheStart() {
    ShellService& shell = Platform().shell();
    if (!shell.ClaimSingleInstance(InstanceKey())) {
        shell.ShowMessageBox("Another version of Quibbo is already running", kProgramTitle,
                             MessageBoxButtons::Ok);
        m_program.EndProgram();
        return false;
    }
    // A major version below 5 gets a yes-or-no question; Yes lets the start continue.
    if (shell.GetOsVersion().major < 5) {
        const std::string question =
            std::string("Quibbo is designed to run on Windows 2000 and Windows XP.\n") +
            "At this time, the game is not guaranteed to run on Windows 95/98/ME.\n" + "Contact " +
            kSupportEmail + " with any questions.\n" +
            "Would you like to continue trying to run the game?";
        if (shell.ShowMessageBox(question, kProgramTitle, MessageBoxButtons::YesNo) ==
            MessageBoxResult::No) {
            m_program.EndProgram();
            return false;
        }
    }
    return true;
}

void QuibboPrompt::btnNormal_Click() {
    if (!AgeQuestionAnswered()) {
        form().Hide();
        Form& ageQuestion = m_program.forms().difficultyMenu.form();
        ageQuestion.Show();
        ageQuestion.SetEnabled(true);
        return;
    }
    processGameState();
}

void QuibboPrompt::processGameState() {
    StartUpWindow& startUp = m_program.forms().startUpWindow;
    startUp.form().SetEnabled(false);
    startUp.form().Hide();
    startUp.TurnOff();
    // The options are saved before the safe-mode override, so the forced Easy lasts only this run
    // and the file keeps the player's choice.
    SaveOptions();
    if (g_bSafeMode) {
        g_strDifficulty = "Easy";
    }
    g_bDirectDraw = true;
    g_bFullScreen = true;
    form().SetEnabled(false);
    form().Hide();
    // The launcher's caption, set in Load, becomes the main window's caption.
    m_program.ShowMainWindow(form().caption());
}

void QuibboPrompt::ButtonDown(int index) {
    switch (index) {
        case 1:
            btnNormal_Click();
            break;
        case 13:
            Platform().shell().OpenUrl(kMakerBuyPage);
            break;
        case 3:
            m_program.OpenPhotoWizard();
            break;
        case 5: {
            FrmOptionsMenu& options = m_program.forms().optionsMenu;
            // The buttons are reset on every opening, so the dialog reflects the settings as they
            // are now.
            options.SetButtonsFromSettings();
            form().Hide();
            options.form().Show();
            options.form().SetEnabled(true);
            break;
        }
        default:
            break;
    }
}

void QuibboPrompt::CloseButton() {
    // Unlike Unload, closing does not save the options.
    StartUpWindow& startUp = m_program.forms().startUpWindow;
    startUp.TurnOff();
    startUp.form().Hide();
    m_program.EndProgram();
}

void QuibboPrompt::Unload() {
    m_program.forms().startUpWindow.TurnOff();
    SaveOptions();
    m_program.EndProgram();
}

void QuibboPrompt::OpenLink(const Label& label) {
    // Labels are matched by address, so only these two open anything.
    if (&label == m_label2) {
        Platform().shell().OpenUrl(kMakerWebPage);
    } else if (&label == m_label3) {
        Platform().shell().OpenUrl(std::string("mailto:") + kSupportEmail);
    }
}

}  // namespace quibbo
