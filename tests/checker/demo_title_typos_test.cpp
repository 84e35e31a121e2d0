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

struct Typo {
    const char* name;
    std::string file;  // relative to the title folder
    int line;          // where `from` becomes `to`; 0: every occurrence in the file
    std::string from;
    std::string to;
    // The finding that must be there: where it is reported, and part of its message.
    std::string where;  // "file:line: error" or "file:line: warning"
    std::string says;
};

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The text with `from` replaced by `to`: within line `line` (from 1), or everywhere.
std::string Edited(std::string text, int line, const std::string& from, const std::string& to) {
    std::size_t start = 0;
    std::size_t end = text.size();
    if (line > 0) {
        for (int i = 1; i < line; ++i) {
            start = text.find('\n', start) + 1;
        }
        end = std::min(text.find('\n', start), text.size());
    }
    std::size_t at = text.find(from, start);
    if (from.empty() || at == std::string::npos || at + from.size() > end) {
        ADD_FAILURE() << "\"" << from << "\" is not on line " << line << " any more";
        return text;
    }
    while (at != std::string::npos && at + from.size() <= end) {
        text.replace(at, from.size(), to);
        end += to.size() - from.size();
        at = line > 0 ? std::string::npos : text.find(from, at + to.size());
    }
    return text;
}

const std::string kRex = "Info/Screens/floor1door1room/rex/";
const std::string kHall = "Info/Screens/floor1hall1/";
const std::string kStop = "Info/Screens/cursors/exitdialog/stopbutton/";
const std::string kScripts = "Info/GlobalReferences/Scripts/";

const Typo kTypos[] = {
    // The lists the game starts from.
    {"ScreenHeaderPath", "Info/screens.txt", 4, "floor1hall1", "floor1hal1",
     "Info/screens.txt:4: error", "does not exist"},
    {"StartScreenRenamed", "Info/Screens/introscreen/screen.txt", 2, "introscreen", "intro",
     "Info/screens.txt:1: error", "there is no screen \"introscreen\""},
    {"GlobalObjectPath", "Info/globalgameobjects.txt", 2, "hand.txt", "hnd.txt",
     "Info/globalgameobjects.txt:2: error", "does not exist"},
    {"GlobalScriptPath", "Info/globalscriptstates.txt", 2, "doorway.txt", "doorwy.txt",
     "Info/globalscriptstates.txt:2: error", "does not exist"},
    {"GlobalSoundPath", "Info/globalsoundstates.txt", 2, "pop.wav", "pops.wav",
     "Info/globalsoundstates.txt:2: error", "does not exist"},

    // Object headers.
    {"TypeWord", kHall + "screen.txt", 1, "hall", "hal", kHall + "screen.txt:1: error",
     "the object type \"hal\" makes no object"},
    {"HeaderNumber", kHall + "screen.txt", 5, "800", "8OO", kHall + "screen.txt:5: error",
     "is not a number"},
    {"DataFilePath", kHall + "screen.txt", 7, "data.txt", "dat.txt", kHall + "screen.txt:7: error",
     "does not exist"},
    {"ChildrenFilePath", kHall + "screen.txt", 8, "children.txt", "childen.txt",
     kHall + "screen.txt:8: error", "does not exist"},
    {"HeaderSetting", kHall + "screen.txt", 9, "visible_on", "visible_of",
     kHall + "screen.txt:9: error", "\"visible_of\" is neither"},

    // Children files.
    {"ChildHeaderPath", kHall + "children.txt", 1, "floor1door1room", "floor1door1rom",
     kHall + "children.txt:1: error", "does not exist"},
    {"ChildPosition", kHall + "children.txt", 1, "xpos_200", "xpos_2OO",
     kHall + "children.txt:1: error", "\"xpos_2OO\" has no number"},
    {"ChildSettingKey", kHall + "children.txt", 2, "ypos_150", "ypo_150",
     kHall + "children.txt:2: error", "\"ypo_150\" is none the game knows"},
    {"GlobalChild", kHall + "children.txt", 5, "GlobalObject_doctor", "GlobalObject_docter",
     kHall + "children.txt:5: error", "there is no global object"},
    {"ChildRunState", "Info/Screens/introscreen/children.txt", 4, "runstate_welcome",
     "runstate_welcom", "Info/Screens/introscreen/children.txt:4: error",
     "\"doctor\" has no state \"welcom\""},

    // An object's own files.
    {"DataLineLeavingTheTitle", kRex + "data.txt", 1, "<CurrentDirectory>\\states.txt",
     "<CurrentDirectory>\\..\\..\\..\\..\\..\\states.txt", kRex + "data.txt:1: error", ""},
    {"StateAnimation", kRex + "states.txt", 3, "defaultidle", "defaultidel",
     kRex + "states.txt:3: error", "names the animation \"defaultidel\""},
    {"StateScript", kRex + "states.txt", 4, "default", "defualt", kRex + "states.txt:4: error",
     "names the script \"defualt\""},
    {"StateSound", kRex + "states.txt", 26, "defaulttouch", "defaultouch",
     kRex + "states.txt:26: error", "names the sound \"defaultouch\""},
    {"SoundPath", kRex + "sounds.txt", 2, "defaulttouch.wav", "defaultouch.wav",
     kRex + "sounds.txt:2: error", "does not exist"},
    {"PicturePath", kRex + "anim.txt", 1, "patient.bmp", "patient.bpm", kRex + "anim.txt:1: error",
     "patient.bpm"},
    {"AnimationInterval", kRex + "anim.txt", 4, "350", "35O", kRex + "anim.txt:4: error",
     "is not a number"},
    {"AnimationFrameName", kRex + "anim.txt", 7, "defaultblink", "defaultblnk",
     kRex + "anim.txt:7: error", "the frame \"defaultblnk\" is not in the frames file"},
    {"FrameRegionPath", kRex + "frames.txt", 2, "regions.txt", "region.txt",
     kRex + "frames.txt:2: error", "does not exist"},
    {"FrameOffset", kRex + "frames.txt", 3, "stable", "stabel", kRex + "frames.txt:3: error",
     "\"stabel\" where a number belongs"},
    {"FrameNumber", kRex + "frames.txt", 5, "0", "O", kRex + "frames.txt:5: error",
     "\"O\" where a number belongs"},
    {"FrameWiderThanItsPicture", kRex + "frames.txt", 7, "260", "2600",
     kRex + "frames.txt:7: error", "beyond its picture"},
    {"ScriptFilePath", kRex + "scripts.txt", 2, "default.txt", "defualt.txt",
     kRex + "scripts.txt:2: error", "does not exist"},

    // Scripts.
    {"ConditionWithoutComparison", kRex + "default.txt", 2, "action = ", "action ",
     kRex + "default.txt:2: error", "needs a variable, a comparison and a pattern"},
    {"CommandWord", kRex + "default.txt", 3, "change", "chnage", kRex + "default.txt:3: error",
     "\"chnage\" is no command"},
    {"SubscriptPath", kRex + "default.txt", 5, "patientcare.txt", "patientcar.txt",
     kRex + "default.txt:5: error", "does not exist"},
    {"CommandInASubscript", kScripts + "patientcare.txt", 2, "runstate", "runstat",
     kScripts + "patientcare.txt:2: error", "\"runstat\" is no command"},
    {"RoutingVerb", kScripts + "patientcare.txt", 4, "mtp toobj", "mtp tobj",
     kScripts + "patientcare.txt:4: error", "\"tobj\" is no message verb"},
    {"GameVerb", kStop + "press.txt", 3, "exitgame", "exitgam", kStop + "press.txt:3: error",
     "\"exitgam\" is no message verb"},
    {"ChangeToAStateTheObjectLacks", kStop + "press.txt", 7, "open", "opne",
     kStop + "press.txt:7: error", "has no state \"opne\""},
    {"CapitalIf", kStop + "press.txt", 2, "if", "If", kStop + "press.txt:2: error",
     "\"If\" is no command"},
    {"RunStateOfAGlobalObject", "Info/GlobalReferences/Doctor/script.txt", 3, "hello", "helo",
     "Info/GlobalReferences/Doctor/script.txt:3: error", "\"doctor\" has no state \"helo\""},
    {"ScreenName", kScripts + "doorway.txt", 4, "cs_", "cs_floor",
     kScripts + "doorway.txt:4: error", "which \\Info\\screens.txt does not list"},
    {"ScreenVerb", kScripts + "doorway.txt", 4, "cs_", "sc_", kScripts + "doorway.txt:4: error",
     "\"sc\" is no message verb"},
    {"GlobalObjectToAdd", kScripts + "toolwon.txt", 2, "<objectname>tool", "<objectname>tol",
     kScripts + "toolwon.txt:2: error", "tol\" to add"},
    {"CursorName", kScripts + "toolwon.txt", 5, "cursor_<objectname>", "cursor_<objectname>s",
     kScripts + "toolwon.txt:5: error", "scursor\" for the cursor"},

    // How files were saved.
    {"ByteOrderMark", kRex + "states.txt", 1, "default",
     "\xEF\xBB\xBF"
     "default",
     kRex + "states.txt:1: warning", "byte-order mark"},
    {"SavedAsUtf8", kRex + "states.txt", 5, "nothing", "nothing \xC3\xA9",
     kRex + "states.txt:5: warning", "UTF-8"},
    {"OldMacLineEnds", "Info/GlobalReferences/Doctor/script.txt", 0, "\r\n", "\r",
     "Info/GlobalReferences/Doctor/script.txt:1: warning", "CR alone"},
};

// One copy of the title for all cases (most of a check is decoding its
// sounds, which a copy that keeps its sounds does only once); each case puts
// its file back.
TEST(DemoTitleTypos, AreEachFoundAtTheirLine) {
    const testing::TempFolder copy;
    fs::copy(fs::path(QUIBBO_SOURCE_DIR) / "titles" / "zarnok", copy.path(),
             fs::copy_options::recursive);
    for (const Typo& typo : kTypos) {
        SCOPED_TRACE(typo.name);
        const fs::path file = copy.path() / typo.file;
        const std::string original = ReadBytes(file);
        WriteBytes(file, Edited(original, typo.line, typo.from, typo.to));
        const TitleCheck check = CheckTitle(copy.path());
        WriteBytes(file, original);

        std::ostringstream all;
        bool found = false;
        for (const Finding& finding : check.findings) {
            const std::string text = finding.Text();
            all << "\n  " << text;
            found = found || (text.starts_with(typo.where + ": ") &&
                              text.find(typo.says) != std::string::npos);
        }
        EXPECT_TRUE(found) << "wanted " << typo.where << ": ..." << typo.says
                           << "...; found:" << all.str();
    }
}

}  // namespace
}  // namespace quibbo
