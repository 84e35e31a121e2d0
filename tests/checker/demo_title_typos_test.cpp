// The everyday mistakes of a title maker, one at a time, in a copy of the demo
// title: each must be reported at the file and line that hold it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "checker/content_checker.h"
#include "support/temp_folder.h"

namespace quibbo {
namespace {

namespace fs = std::filesystem;

// Lines are found by what they hold, so that the table outlives edits of the title.
struct Typo {
    const char* name;
    std::string file;  // relative to the title folder
    std::string on;    // the typo goes on the nth line holding this text (every
    std::string to;    // occurrence in the file when nth is 0), which becomes this
    int nth = 1;
    Severity severity = Severity::Error;
    std::string says;  // part of the message
    // Where it is reported, when not at the edited line: the first line of
    // this file that holds `reportedOn`.
    std::string reportedIn{};
    std::string reportedOn{};
};

// Reads the whole file in binary mode, so carriage returns and byte-order marks reach the test
// byte for byte and can be put back exactly after each case.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the checker reads it.
    std::ofstream(file, std::ios::binary) << bytes;
}

// The number (from 1) of the nth line of the text that holds `what`; 0 when none does.
int LineHolding(const std::string& text, const std::string& what, int nth) {
    // Splits only on '\n', so a "\r" stays at the end of its line and lines are counted by line
    // feeds alone.
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.find(what) != std::string::npos && --nth == 0) {
            return number;
        }
    }
    return 0;
}

// The text with the typo made; the line it is on (1 for a typo everywhere).
std::pair<std::string, int> WithTypo(std::string text, const Typo& typo) {
    if (typo.nth == 0) {
        for (std::size_t at = text.find(typo.on); at != std::string::npos;
             at = text.find(typo.on, at + typo.to.size())) {
            text.replace(at, typo.on.size(), typo.to);
        }
        return {text, 1};
    }
    // Only the first matching line is changed; later lines holding the same text keep it.
    const int line = LineHolding(text, typo.on, typo.nth);
    std::size_t start = 0;
    // Skips line - 1 line feeds to reach the start of the chosen line.
    for (int i = 1; i < line; ++i) {
        start = text.find('\n', start) + 1;
    }
    if (line > 0) {
        // The first occurrence at or after the line's start lies on that line, since LineHolding
        // found it there. When no line holds the text, nothing is changed and 0 is returned, which
        // the test then reports.
        text.replace(text.find(typo.on, start), typo.on.size(), typo.to);
    }
    return {text, line};
}

// Folders inside the title copy, joined to the text after them to name the files the cases edit.
const std::string kRex = "Info/Screens/floor1door1room/rex/";
const std::string kHall = "Info/Screens/floor1hall1/";
const std::string kStop = "Info/Screens/cursors/exitdialog/stopbutton/";
const std::string kScripts = "Info/GlobalReferences/Scripts/";
const std::string kDoctor = "Info/GlobalReferences/Doctor/";

// Each entry is an independent case: it is applied alone, checked, and undone before the next.
// Designated initializers must follow the member order of Typo, so .nth and .severity sit between
// .to and .says.
const Typo kTypos[] = {
    // The lists the game starts from.
    {.name = "ScreenHeaderPath",
     .file = "Info/screens.txt",
     .on = "floor1hall1",
     .to = "floor1hal1",
     .says = "does not exist"},
    {.name = "StartScreenRenamed",
     .file = "Info/Screens/introscreen/screen.txt",
     .on = "introscreen",
     .to = "intro",
     .says = "there is no screen \"introscreen\"",
     .reportedIn = "Info/screens.txt",
     .reportedOn = "introscreen"},
    {.name = "GlobalObjectPath",
     .file = "Info/globalgameobjects.txt",
     .on = "Cursors\\hand.txt",
     .to = "Cursors\\hnd.txt",
     .says = "does not exist"},
    {.name = "GlobalScriptPath",
     .file = "Info/globalscriptstates.txt",
     .on = "doorway.txt",
     .to = "doorwy.txt",
     .says = "does not exist"},
    {.name = "GlobalSoundPath",
     .file = "Info/globalsoundstates.txt",
     .on = "pop.wav",
     .to = "pops.wav",
     .says = "does not exist"},

    // Object headers.
    {.name = "TypeWord",
     .file = kHall + "screen.txt",
     .on = "hall",
     .to = "hal",
     .says = "the object type \"hal\" makes no object"},
    {.name = "HeaderNumber",
     .file = kHall + "screen.txt",
     .on = "800",
     .to = "8OO",
     .says = "is not a number"},
    {.name = "DataFilePath",
     .file = kHall + "screen.txt",
     .on = "data.txt",
     .to = "dat.txt",
     .says = "does not exist"},
    {.name = "ChildrenFilePath",
     .file = kHall + "screen.txt",
     .on = "children.txt",
     .to = "childen.txt",
     .says = "does not exist"},
    {.name = "HeaderSetting",
     .file = kHall + "screen.txt",
     .on = "visible_on",
     .to = "visible_of",
     .says = "\"visible_of\" is neither"},

    // Children files.
    {.name = "ChildHeaderPath",
     .file = kHall + "children.txt",
     .on = "floor1door1room",
     .to = "floor1door1rom",
     .says = "does not exist"},
    {.name = "ChildPosition",
     .file = kHall + "children.txt",
     .on = "xpos_200",
     .to = "xpos_2OO",
     .says = "\"xpos_2OO\" has no number"},
    {.name = "ChildSettingKey",
     .file = kHall + "children.txt",
     .on = "ypos_150",
     .to = "ypo_150",
     .says = "\"ypo_150\" is none the game knows"},
    {.name = "GlobalChild",
     .file = kHall + "children.txt",
     .on = "GlobalObject_doctor",
     .to = "GlobalObject_docter",
     .says = "there is no global object"},
    {.name = "ChildRunState",
     .file = "Info/Screens/introscreen/children.txt",
     .on = "runstate_welcome",
     .to = "runstate_welcom",
     .says = "\"doctor\" has no state \"welcom\""},

    // An object's own files.
    {.name = "DataLineLeavingTheTitle",
     .file = kRex + "data.txt",
     .on = "<CurrentDirectory>\\states",
     .to = "<CurrentDirectory>\\..\\..\\..\\..\\..\\states",
     .says = "states.txt"},
    {.name = "StateAnimation",
     .file = kRex + "states.txt",
     .on = "defaultidle",
     .to = "defaultidel",
     .says = "names the animation \"defaultidel\""},
    // The third line holding "default": the script of the state "default".
    {.name = "StateScript",
     .file = kRex + "states.txt",
     .on = "default",
     .to = "defualt",
     .nth = 3,
     .says = "names the script \"defualt\""},
    // The second line holding "defaulttouch": the sound of the state of that name.
    {.name = "StateSound",
     .file = kRex + "states.txt",
     .on = "defaulttouch",
     .to = "defaultouch",
     .nth = 2,
     .says = "names the sound \"defaultouch\""},
    {.name = "SoundPath",
     .file = kRex + "sounds.txt",
     .on = "defaulttouch.wav",
     .to = "defaultouch.wav",
     .says = "does not exist"},
    {.name = "PicturePath",
     .file = kRex + "anim.txt",
     .on = "patient.bmp",
     .to = "patient.bpm",
     .says = "patient.bpm"},
    {.name = "AnimationInterval",
     .file = kRex + "anim.txt",
     .on = "350",
     .to = "35O",
     .says = "is not a number"},
    {.name = "AnimationFrameName",
     .file = kRex + "anim.txt",
     .on = "defaultblink",
     .to = "defaultblnk",
     .says = "the frame \"defaultblnk\" is not in the frames file"},
    {.name = "FrameRegionPath",
     .file = kRex + "frames.txt",
     .on = "regions.txt",
     .to = "region.txt",
     .says = "does not exist"},
    {.name = "FrameOffset",
     .file = kRex + "frames.txt",
     .on = "stable",
     .to = "stabel",
     .says = "\"stabel\" where a number belongs"},
    {.name = "FrameNumber",
     .file = kRex + "frames.txt",
     .on = "262",
     .to = "2b2",
     .says = "\"2b2\" where a number belongs"},
    {.name = "FrameWiderThanItsPicture",
     .file = kRex + "frames.txt",
     .on = "260",
     .to = "2600",
     .says = "beyond its picture"},
    {.name = "ScriptFilePath",
     .file = kRex + "scripts.txt",
     .on = "default.txt",
     .to = "defualt.txt",
     .says = "does not exist"},

    // Scripts.
    {.name = "ConditionWithoutComparison",
     .file = kRex + "default.txt",
     .on = "action = ",
     .to = "action ",
     .says = "needs a variable, a comparison and a pattern"},
    {.name = "CommandWord",
     .file = kRex + "default.txt",
     .on = "change",
     .to = "chnage",
     .says = "\"chnage\" is no command"},
    {.name = "SubscriptPath",
     .file = kRex + "default.txt",
     .on = "patientcare.txt",
     .to = "patientcar.txt",
     .says = "does not exist"},
    {.name = "CommandInASubscript",
     .file = kScripts + "patientcare.txt",
     .on = "runstate",
     .to = "runstat",
     .says = "\"runstat\" is no command"},
    {.name = "RoutingVerb",
     .file = kScripts + "patientcare.txt",
     .on = "mtp toobj",
     .to = "mtp tobj",
     .says = "\"tobj\" is no message verb"},
    {.name = "GameVerb",
     .file = kStop + "press.txt",
     .on = "exitgame",
     .to = "exitgam",
     .says = "\"exitgam\" is no message verb"},
    {.name = "ChangeToAStateTheObjectLacks",
     .file = kStop + "press.txt",
     .on = "change open",
     .to = "change opne",
     .says = "has no state \"opne\""},
    {.name = "CapitalIf",
     .file = kStop + "press.txt",
     .on = "if action",
     .to = "If action",
     .says = "\"If\" is no command"},
    {.name = "RunStateOfAGlobalObject",
     .file = kDoctor + "script.txt",
     .on = "runstate hello",
     .to = "runstate helo",
     .says = "\"doctor\" has no state \"helo\""},
    {.name = "ScreenName",
     .file = kScripts + "doorway.txt",
     .on = "cs_",
     .to = "cs_floor",
     .says = "which \\Info\\screens.txt does not list"},
    {.name = "ScreenVerb",
     .file = kScripts + "doorway.txt",
     .on = "cs_",
     .to = "sc_",
     .says = "\"sc\" is no message verb"},
    {.name = "GlobalObjectToAdd",
     .file = kScripts + "toolwon.txt",
     .on = "<objectname>tool",
     .to = "<objectname>tol",
     .says = "tol\", which the global object files do not list"},
    {.name = "CursorName",
     .file = kScripts + "toolwon.txt",
     .on = "cursor_<objectname>",
     .to = "cursor_<objectname>s",
     .severity = Severity::Warning,
     .says = "scursor\", which the global object files do not list"},

    // How files were saved.
    {.name = "ByteOrderMark",
     .file = kRex + "states.txt",
     .on = "default",
     .to = "\xEF\xBB\xBF"
           "default",
     .severity = Severity::Warning,
     .says = "byte-order mark"},
    {.name = "SavedAsUtf8",
     .file = kRex + "states.txt",
     .on = "nothing",
     .to = "nothing \xC3\xA9",
     .severity = Severity::Warning,
     .says = "UTF-8"},
    {.name = "OldMacLineEnds",
     .file = kDoctor + "script.txt",
     .on = "\r\n",
     .to = "\r",
     .nth = 0,
     .severity = Severity::Warning,
     .says = "CR alone"},
};

// One copy of the title for all cases (most of a check is decoding its
// sounds, which a copy that keeps them does only once); each case puts its
// file back.
TEST(DemoTitleTypos, AreEachFoundAtTheirLine) {
    const testing::TempFolder copy;
    // The title is copied from the source tree, so the cases edit only the copy and never the
    // checked-in title.
    fs::copy(fs::path(QUIBBO_SOURCE_DIR) / "titles" / "zarnok", copy.path(),
             fs::copy_options::recursive);
    for (const Typo& typo : kTypos) {
        // Labels any failure below with the case's name, since all cases share this one test.
        SCOPED_TRACE(typo.name);
        const fs::path file = copy.path() / typo.file;
        // Kept to restore the file, and passed by value to WithTypo, which edits its own copy.
        const std::string original = ReadBytes(file);
        const auto [edited, line] = WithTypo(original, typo);
        // A failed assertion ends the whole test here, before the file is written, so the copy is
        // left intact. A zero line means the table no longer matches the title's text.
        ASSERT_GT(line, 0) << typo.file << " has no line holding \"" << typo.on << "\" any more";
        WriteBytes(file, edited);
        const TitleCheck check = CheckTitle(copy.path());
        // Restored before any expectation runs, so each later case sees only its own typo, even if
        // this one fails.
        WriteBytes(file, original);

        // A case reported elsewhere has its line looked up in the unedited file named by
        // reportedIn. For StartScreenRenamed, that is the first line of Info/screens.txt holding
        // "introscreen".
        const bool elsewhere = !typo.reportedIn.empty();
        const std::string where =
            (elsewhere ? typo.reportedIn : typo.file) + ":" +
            std::to_string(elsewhere ? LineHolding(ReadBytes(copy.path() / typo.reportedIn),
                                                   typo.reportedOn, 1)
                                     : line) +
            (typo.severity == Severity::Error ? ": error: " : ": warning: ");
        // Gathers every finding's text, one per line, to show in the failure message.
        std::ostringstream all;
        bool found = false;
        for (const Finding& finding : check.findings) {
            const std::string text = finding.Text();
            all << "\n  " << text;
            // Position and message must match within the same finding. Other findings, such as
            // ones that follow from the same typo, are allowed and ignored.
            found = found || (text.starts_with(where) && text.find(typo.says) != std::string::npos);
        }
        // Unlike the assertion above, a miss here is recorded and the loop goes on to the next
        // case.
        EXPECT_TRUE(found) << "wanted " << where << "..." << typo.says
                           << "...; found:" << all.str();
    }
}

}  // namespace
}  // namespace quibbo
