/*
 * Checks a title folder by running the game's own start-up loading against it without a window and
 * collecting what goes wrong. CheckTitle installs a file layer over the title and a scratch player
 * folder, points g_strAppPath there, and routes diagnostics, message boxes and the text faults of
 * each file read into a CheckerFindings. Load fills the global registries and loads the start-up
 * character and each screen the screen list names, setting the findings' context before each step.
 * Walk inspects what was loaded, and CheckEssentials looks for the screens and cursor the game
 * starts with; afterwards each global that was swapped is put back.
 */
#include "checker/content_checker.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/diagnostics.h"
#include "base/file_layer.h"
#include "base/global_variables.h"
#include "base/vb_text.h"
#include "checker/content_checker_findings.h"
#include "checker/content_checker_walk.h"
#include "checker/text_faults.h"
#include "content/content_reader.h"
#include "content/program_exit.h"
#include "flow/screen_keeper.h"
#include "object/global_objects.h"
#include "object/global_pictures.h"
#include "object/global_scripts.h"
#include "object/global_sound_states.h"
#include "object/object_factory.h"
#include "object/path_placeholders.h"
#include "platform/platform.h"
#include "render/animated_objects.h"

namespace quibbo {
namespace {

namespace fs = std::filesystem;

// The player's folder of the check: empty, so that nothing a player saved
// shows through, and gone afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the XXXXXX with a unique name and creates the folder; when it fails,
        // m_path stays empty.
        std::string pattern = (fs::temp_directory_path() / "quibbo-check-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ~ScratchFolder() {
        std::error_code error;
        // The error_code form keeps a failed removal from throwing inside the destructor.
        fs::remove_all(m_path, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Run before loading, so that nothing from an earlier load is seen, and again after it, so that
// the check leaves the registries empty.
void ClearRegistries() {
    ReleaseGlobalObjects();
    g_cGlobalSoundStates.Clear();
    g_cGlobalScriptStates.Clear();
    g_cGlobalPictures.Clear();
    g_cAnimatedObjects.Clear();
}

struct LoadedTitle {
    GameObjectPtr character;
    std::vector<std::pair<std::string, GameObjectPtr>> screens;  // header path, screen
    ScreenKeeper keeper;                                         // the screen list only

    // Releases the character and each loaded screen; a null pointer, as a failed load gives, is
    // passed over.
    ~LoadedTitle() {
        if (character) {
            character->Release(false);
        }
        for (const auto& [header, screen] : screens) {
            if (screen) {
                screen->Release(false);
            }
        }
    }
};

// The start-up sequence's loading, each step's problems placed at its file.
void Load(CheckerFindings& findings, LoadedTitle& title) {
    // SetContext holds until the next call, so the order of the steps below decides which file
    // each problem is placed at.
    const auto from = [&findings](const std::string& file) {
        findings.SetContext(findings.Place(file));
    };
    from(kGlobalSoundsFile);
    LoadGlobalSoundStates(ResolveRegistryPath);
    from(kGlobalScriptsFile);
    LoadGlobalScripts();
    from(kGlobalPicturesFile);
    LoadGlobalPictures();
    from(kGlobalObjectsFile);
    LoadGlobalObjects(nullptr, {}, {});
    from(kHotspotObjectsFile);
    LoadGlobalHotspotObjects(nullptr, {}, {});
    from(kStartUpCharacterFile);
    title.character = CreateGameObject(g_strAppPath + kStartUpCharacterFile, nullptr, {});
    from(kScreenListFile);
    title.keeper.InitializeScreenKeeper(kScreenListFile, {}, nullptr);
    // The list stays open while each screen loads: what goes wrong belongs to its line.
    auto list = ContentReader::OpenIfExists(g_strAppPath + kScreenListFile);
    while (list && !list->AtEnd()) {
        const std::string header = list->ReadLine();
        // Blank lines are skipped; every other line is taken as a header path under the title
        // folder and gives one entry, even when loading it returns null.
        if (!TrimBlanks(header).empty()) {
            title.screens.emplace_back(header,
                                       CreateGameObject(g_strAppPath + header, nullptr, {}));
        }
    }
}

void Walk(CheckerFindings& findings, LoadedTitle& title) {
    TitleWalk walk(findings);
    walk.WalkGlobalObjects(kGlobalObjectsFile);
    walk.WalkGlobalObjects(kHotspotObjectsFile);
    walk.WalkObject(kStartUpCharacterFile, title.character);
    for (const auto& [header, screen] : title.screens) {
        walk.WalkObject(header, screen);
    }
    walk.CheckGlobalSounds();
    // The script check asks the keeper whether a named screen exists, so the keeper must have read
    // the screen list in Load first.
    walk.CheckScripts(
        [&title](const std::string& name) { return title.keeper.DoesScreenExist(name); });
}

// The line of a list file where the missing thing would go: the first that
// names all the words, or the last line when none does.
struct ListLine {
    ContentPlace place;
    std::string text;  // empty when no line fits
};

ListLine FittingLine(const CheckerFindings& findings, const std::string& listFile,
                     std::initializer_list<std::string_view> words) {
    const auto lines = ReadContentLines(listFile);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool fits = std::all_of(words.begin(), words.end(), [&](std::string_view word) {
            return ContainsNoCase(lines[i], word);
        });
        if (fits) {
            return {findings.Place(listFile, static_cast<int>(i) + 1), lines[i]};
        }
    }
    return {findings.Place(listFile, std::max<int>(1, static_cast<int>(lines.size()))), {}};
}

// What the game cannot do without: it starts on these screens and this cursor.
void CheckEssentials(CheckerFindings& findings, const LoadedTitle& title) {
    for (const char* screen : {"introscreen", "tools", "cursors"}) {
        if (title.keeper.DoesScreenExist(screen)) {
            continue;
        }
        const ListLine line = FittingLine(findings, kScreenListFile, {screen});
        std::string message =
            std::string("there is no screen \"") + screen + "\", which the game starts with";
        // When a line names the screen, that line is read as a header path; if its file has at
        // least two lines, the message quotes the second as the name the header gives its screen.
        const auto header = line.text.empty()
                                ? std::vector<std::string>()
                                : ReadContentLines(std::string(TrimBlanks(line.text)));
        if (header.size() >= 2) {
            message += "; the header this line names calls its screen \"" + header[1] + "\"";
        }
        findings.Add(line.place, message);
    }
    // The cursor is looked up among the global objects Load read; the finding goes to the first
    // global objects line that names both "hand" and "cursor".
    if (!FindGlobalObject("handcursor")) {
        findings.Add(FittingLine(findings, kGlobalObjectsFile, {"hand", "cursor"}).place,
                     "there is no global object \"handcursor\", the cursor the game starts with");
    }
}

}  // namespace

std::size_t TitleCheck::Count(Severity severity) const {
    return static_cast<std::size_t>(
        std::count_if(findings.begin(), findings.end(),
                      [severity](const Finding& finding) { return finding.severity == severity; }));
}

TitleCheck CheckTitle(const fs::path& titleFolder) {
    const ScratchFolder player;
    // The title is read from its absolute path and anything written goes under the scratch folder,
    // which lives until the return, after the layer is removed below.
    InstallFileLayer(std::make_unique<FileLayer>(fs::absolute(titleFolder), player.path()));
    Platform().InstallHeadless();
    // std::exchange hands back the old value for restoring at the end; CheckerFindings is built
    // with the new path.
    const std::string savedAppPath = std::exchange(g_strAppPath, Files().AppPath());
    const bool savedDirectDraw = std::exchange(g_bDirectDraw, true);  // pictures on surfaces

    TitleCheck check;
    // Only the presence of the screen list decides readability; without it, all loading below is
    // skipped.
    check.readable = Files().FileExists(kScreenListFile);
    CheckerFindings findings(g_strAppPath);
    SetDiagnosticSink([&findings](const std::string& line) { findings.TakeDiagnostic(line); });
    Platform().headlessShell().SetListener([&findings](const ShellCall& call) {
        if (call.kind == ShellCall::Kind::MessageBox) {
            findings.TakeMessageBox(call.text);
        }
    });
    // Each file read while loading is scanned for text faults, which become warnings at their
    // line.
    Files().SetReadListener([&findings](const std::string& path, std::string_view bytes) {
        for (const TextFault& fault : FindTextFaults(bytes)) {
            findings.Add(findings.Place(path, fault.line), fault.message, Severity::Warning);
        }
    });
    // "stable+0" ends the game; here it is one more problem, and loading goes on.
    SetProgramEndHandler([](const std::string&) {});

    if (check.readable) {
        ClearRegistries();
        {
            // The braces end LoadedTitle, releasing its objects, before the registries are cleared
            // the second time.
            LoadedTitle title;
            Load(findings, title);
            Walk(findings, title);
            CheckEssentials(findings, title);
        }
        ClearRegistries();
    }

    // The handlers set above capture `findings` by reference, so they are removed before it goes
    // out of scope.
    SetProgramEndHandler(nullptr);
    Platform().InstallHeadless();
    SetDiagnosticSink(nullptr);
    g_bDirectDraw = savedDirectDraw;
    g_strAppPath = savedAppPath;
    InstallFileLayer(nullptr);
    // The report is taken once all loading has ended and the handlers are gone, so no finding can
    // arrive after it.
    check.findings = findings.Report();
    return check;
}

}  // namespace quibbo
