/*
 * Tests the title checker by building a small complete title on disk and then breaking it one way
 * per case. Each problem is expected at the file and line where it must be changed. CheckTitle
 * loads the title from the install folder and returns findings whose Text() reads path:line:
 * severity: message. The parameterised cases compare only the start of each report line, in order,
 * so messages may run on. RunCheckCommand wraps the same check with an exit status, and
 * CheckerFindings, tested last, places messages that arrive without a location.
 */
#include "checker/content_checker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "checker/check_command.h"
#include "checker/content_checker_findings.h"
#include "content/reading_place.h"
#include "platform/audio_file_writer.h"
#include "support/object_fixture.h"

namespace quibbo {
namespace {

// A title that passes clean: the three screens the game starts on, the hand
// cursor, the start-up character and the music. The intro screen has a
// picture, a sound, a script that sends the game to a screen by its own name,
// and a child door.
class ContentCheckerTest : public testing::ObjectFixture {
public:
    // Edits to the clean title. `lines` are joined by "\n"; `bytes` are written as they are.
    void Write(const std::string& relative, const std::string& lines) {
        install.Write(relative, Lines(lines));
    }
    void WriteBytes(const std::string& relative, const std::string& bytes) {
        // Bytes go to disk exactly as given, for cases about how files were saved.
        install.Write(relative, bytes);
    }
    // Removing a named file is how missing-file cases are built.
    void Remove(const std::string& relative) { std::filesystem::remove(install.path() / relative); }
    // The intro screen's script made of these lines.
    void WriteScript(const std::string& lines) { Write("Info/intro/intro.txt", lines); }
    using ObjectFixture::WriteObject;

protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        // Every test starts from the clean title, so each case states only what it breaks.
        WriteCleanTitle();
    }

    void WriteCleanTitle() {
        // screens.txt lists the three start screens and globalgameobjects.txt the hand cursor; the
        // other global lists exist but stay empty.
        install.Write("Info/screens.txt", Lines("\\Info\\intro\\header.txt\n"
                                                "\\Info\\tools\\header.txt\n"
                                                "\\Info\\cursors\\header.txt"));
        install.Write("Info/globalgameobjects.txt", Lines("\\Info\\hand\\header.txt"));
        for (const char* empty : {"globalHotspotobjects", "globalsoundstates", "globalscriptstates",
                                  "globalpictures"}) {
            install.Write(std::string("Info/") + empty + ".txt", "");
        }
        // The state default names the sound hello, the animation idle and the script intro in that
        // order, and a blank line ends the block, so every name resolves.
        WriteObject("intro", {.type = "hall",
                              .name = "introscreen",
                              .states = "default\nhello\nidle\nintro\n\n",
                              .animation = "<CurrentDirectory>\\picture.bmp\n"
                                           "<CurrentDirectory>\\frames.txt\n"
                                           "idle\n100\nloop\nnothing\nf1\nstatedone",
                              .frames = "f1\nnothing\n0\n0\n0\n0\n10\n10\n0",
                              .children = "<CurrentDirectory>\\door\\header.txt xpos_5"});
        // The data file lists the states, animation, sounds and scripts files in that order, which
        // is why a missing sounds file is reported on its third line.
        install.Write("Info/intro/data.txt",
                      Lines("<CurrentDirectory>\\states.txt\n<CurrentDirectory>\\animation.txt\n"
                            "<CurrentDirectory>\\sounds.txt\n<CurrentDirectory>\\scripts.txt\n"
                            "nothing"));
        install.Write("Info/intro/sounds.txt",
                      Lines("hello\n<CurrentDirectory>\\hello.wav\nnoloop\nnothing"));
        install.Write("Info/intro/scripts.txt", Lines("intro\n<CurrentDirectory>\\intro.txt\n"));
        install.Write("Info/intro/intro.txt",
                      Lines("begin\nif action = *mouseclick\nmtp cs_<objectname>\nendif\nend"));
        // The picture is 10 by 10 pixels, the size the frame checks measure against.
        WritePicture("Info/intro/picture.bmp", 10, 10, RGB(10, 120, 30));
        // sounds.txt names hello.wav while the file on disk is hello.wma, and the clean title
        // still passes; the undecodable-sound case reports the .wma path.
        WriteTone("Info/intro/hello.wma");
        WriteObject("intro/door", {.name = "door"});
        WriteObject("tools", {.type = "hall", .name = "tools"});
        WriteObject("cursors", {.type = "hall", .name = "cursors"});
        WriteObject("hand", {.name = "handcursor"});
        WriteObject("derurizez", {.name = "mascot"});
        install.Write("Info/derurizez/patientobj.txt", install.Read("Info/derurizez/header.txt"));
        // The background music sits under lower-case info, and one case removes it.
        WriteTone("info/doodle.wma");
    }

    void WriteTone(const std::string& relative) {
        // Writes a 0.2-second 440 Hz tone as a real audio file that the checker can decode; a
        // failed ASSERT here leaves only this helper, not the test.
        const auto host = install.path() / relative;
        std::filesystem::create_directories(host.parent_path());
        std::string error;
        ASSERT_TRUE(
            WriteAudioFile(host.string(), MakeTone(0.2, 440.0), AudioFileKind::WmaV2, error))
            << error;
    }

    void Rename(const std::string& from, const std::string& to) {
        // Renames on disk, so a case can change a file's spelling while the title's own paths keep
        // theirs.
        std::filesystem::rename(install.path() / from, install.path() / to);
    }

    // Each finding as the checker prints it.
    std::vector<std::string> Check() {
        std::vector<std::string> lines;
        // Findings are taken in the order CheckTitle returns them, and only their text is
        // compared.
        for (const Finding& finding : CheckTitle(install.path()).findings) {
            lines.push_back(finding.Text());
        }
        return lines;
    }
};

TEST_F(ContentCheckerTest, ACleanTitleHasNoProblems) {
    EXPECT_EQ(Check(), std::vector<std::string>{});
}

// The title's paths keep their original spelling while a folder and two files are renamed, so
// lookups must ignore case.
TEST_F(ContentCheckerTest, FilesFoundInAnotherCaseAreFine) {
    Rename("Info/intro", "Info/INTRO");
    Rename("Info/INTRO/states.txt", "Info/INTRO/States.TXT");
    Rename("Info/INTRO/hello.wma", "Info/INTRO/Hello.WMA");
    EXPECT_EQ(Check(), std::vector<std::string>{});
}

// One broken-title case: its name, the edit made to the clean title and the expected report.
struct Fault {
    const char* name;
    std::function<void(ContentCheckerTest&)> make;
    // Each line of the report starts with the matching text, in this order.
    std::vector<std::string> report;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

// Adds a parameter to the fixture, so each kFaults entry runs as its own test on a fresh clean
// title.
class ContentCheckerFaults : public ContentCheckerTest,
                             public ::testing::WithParamInterface<Fault> {
public:
    using ContentCheckerTest::Remove;
    using ContentCheckerTest::WriteObject;
    using ObjectFixture::install;
    using ObjectFixture::Lines;
};

TEST_P(ContentCheckerFaults, AreReportedWhereTheyAre) {
    GetParam().make(*this);
    const auto report = Check();
    const auto& expected = GetParam().report;
    // The count is checked first, so a missing or extra finding prints the whole report.
    ASSERT_EQ(report.size(), expected.size()) << ::testing::PrintToString(report);
    for (std::size_t i = 0; i < report.size(); ++i) {
        // substr clips each report line to the expected length, so the message may continue past
        // the expected text.
        EXPECT_EQ(report[i].substr(0, expected[i].size()), expected[i]) << report[i];
    }
}

using T = ContentCheckerTest;

// The intro screen's animation with the given interval and frame set.
std::string Animation(const std::string& interval, const std::string& frames) {
    // The animation block: picture, frames file, name idle, interval, loop, nothing, frame list,
    // statedone; the reports read the interval at its fourth line and the frames at its seventh.
    return "<CurrentDirectory>\\picture.bmp\n<CurrentDirectory>\\frames.txt\nidle\n" + interval +
           "\nloop\nnothing\n" + frames + "\nstatedone";
}

// The frames file with one frame of the given picture rectangle.
std::string Frame(const std::string& rectangle) {
    return "f1\nnothing\n0\n0\n" + rectangle + "\n0";
}

// Grouped by kind; each report lists lines as the checker sorts them, by file, then by line taken
// as a number, then by text.
const Fault kFaults[] = {
    // Where the loader's complaints are placed.
    {"StateNamesPartsTheObjectLacks",
     [](T& t) {
         t.Write("Info/intro/states.txt", ("default\nhello\nidle\nintro\n\n\n"
                                           "open\nbuzz\nwave\nsing\n\n"));
     },
     // Line 10 after line 9: lines are ordered as numbers.
     {"Info/intro/states.txt:8: error: the state \"open\" names the sound \"buzz\", which "
      "\"introscreen\" does not have",
      "Info/intro/states.txt:9: error: the state \"open\" names the animation \"wave\"",
      "Info/intro/states.txt:10: error: the state \"open\" names the script \"sing\""}},
    {"MissingFileAtTheLineNamingIt",
     [](T& t) { t.Remove("Info/intro/sounds.txt"); },
     {"Info/intro/data.txt:3: error: the file \\Info\\intro\\sounds.txt does not exist"}},
    {"MissingDataFileAtItsHeaderLine",
     [](T& t) { t.Remove("Info/intro/door/data.txt"); },
     {"Info/intro/door/header.txt:7: error: the file \\Info\\intro\\door\\data.txt does not "
      "exist"}},
    {"MissingChildrenFileAtItsHeaderLine",
     [](T& t) { t.Remove("Info/intro/children.txt"); },
     {"Info/intro/header.txt:8: error: the file \\Info\\intro\\children.txt does not exist"}},
    {"PathWithoutItsLeadingBackslash",
     [](T& t) {
         // The path without its leading backslash is reported in rooted form,
         // \Info\intro\sound.txt, at the line that names it.
         t.Write("Info/intro/data.txt",
                 "<CurrentDirectory>\\states.txt\n"
                 "<CurrentDirectory>\\animation.txt\nInfo\\intro\\sound.txt\n"
                 "<CurrentDirectory>\\scripts.txt\nnothing");
     },
     {"Info/intro/data.txt:3: error: the file \\Info\\intro\\sound.txt does not exist"}},
    {"MissingScreenHeader",
     [](T& t) {
         t.Write("Info/screens.txt", ("\\Info\\intro\\header.txt\n"
                                      "\\Info\\tools\\header.txt\n"
                                      "\\Info\\cursors\\header.txt\n"
                                      "\\Info\\attic\\header.txt"));
     },
     {"Info/screens.txt:4: error: the file \\Info\\attic\\header.txt does not exist"}},
    {"MissingRegistryFile",
     [](T& t) { t.Remove("Info/globalpictures.txt"); },
     {"Info/globalpictures.txt: error: the file \\Info\\globalpictures.txt does not exist"}},
    {"HeaderNumberAtItsLine",
     [](T& t) {
         t.Write("Info/intro/door/header.txt",
                 "button\ndoor\n0\n0\n1O\n10\n<CurrentDirectory>\\data.txt\nnothing\n");
     },
     {"Info/intro/door/header.txt:5: error: line 5 of the object header, \"1O\", is not a "
      "number"}},
    {"UnknownTypeWord",
     [](T& t) {
         t.Write("Info/intro/door/header.txt",
                 "sprocket\ndoor\n0\n0\n10\n10\n<CurrentDirectory>\\data.txt\nnothing\n");
     },
     {"Info/intro/door/header.txt:1: error: the object type \"sprocket\" makes no object"}},
    {"TwoChildrenOfOneName",
     [](T& t) {
         t.Write("Info/intro/children.txt", ("<CurrentDirectory>\\door\\header.txt\n"
                                             "<CurrentDirectory>\\door\\header.txt xpos_40"));
     },
     {"Info/intro/children.txt:2: error: a second child named \"door\" is left out"}},
    {"RequiredScreenMissingAtTheLineMeantForIt",
     [](T& t) { t.WriteObject("tools", {.type = "hall", .name = "tool"}); },
     {"Info/screens.txt:2: error: there is no screen \"tools\", which the game starts with; the "
      "header this line names calls its screen \"tool\""}},
    {"WhatTheGameStartsWithIsMissing",
     [](T& t) {
         // With one screen listed, the global object list emptied and the music removed,
         // everything the game starts with is missing; files compare by byte, so info/doodle.wma
         // sorts after every Info/ path.
         t.Write("Info/screens.txt", ("\\Info\\intro\\header.txt"));
         t.WriteBytes("Info/globalgameobjects.txt", "");
         t.Remove("info/doodle.wma");
     },
     {"Info/globalgameobjects.txt:1: error: there is no global object \"handcursor\"",
      "Info/screens.txt:1: error: there is no screen \"cursors\"",
      "Info/screens.txt:1: error: there is no screen \"tools\"",
      "info/doodle.wma: error: the background music is missing"}},

    // Settings words of children lines and headers.
    {"ChildLineSettingsTheGameCannotUse",
     [](T& t) {
         // Three bad settings on one line come back ordered by their message text, not by where
         // they stand on the line.
         t.Write("Info/intro/children.txt",
                 "<CurrentDirectory>\\door\\header.txt visible_of stat_open state_open");
     },
     {"Info/intro/children.txt:1: error: \"door\" has no state \"open\"",
      "Info/intro/children.txt:1: error: the setting \"stat_open\" is none the game knows",
      "Info/intro/children.txt:1: error: the setting \"visible_of\" is neither visible_on nor "
      "visible_off"}},
    {"ChildLinePositionThatIsNoNumber",
     [](T& t) {
         // xpos_5O ends in a letter O, so the position has no number.
         t.Write("Info/intro/children.txt", "<CurrentDirectory>\\door\\header.txt xpos_5O");
     },
     {"Info/intro/children.txt:1: error: the setting \"xpos_5O\" has no number"}},
    {"UnknownGlobalObjectAsAChild",
     [](T& t) {
         // The second line names a global object that the global list lacks.
         t.Write("Info/intro/children.txt",
                 "<CurrentDirectory>\\door\\header.txt\nGlobalObject_handcursr");
     },
     {"Info/intro/children.txt:2: error: there is no global object \"GlobalObject_handcursr\""}},
    {"HeaderSettingsTheObjectLacks",
     [](T& t) { t.WriteObject("intro/door", {.name = "door", .preferences = "runstate_wave"}); },
     {"Info/intro/door/header.txt:9: error: \"door\" has no state \"wave\""}},

    // Pictures, frames and animations.
    {"UnknownFrame",
     [](T& t) { t.Write("Info/intro/animation.txt", Animation("100", "f1 f9")); },
     {"Info/intro/animation.txt:7: error: the frame \"f9\" is not in the frames file"}},
    {"IntervalThatIsNoNumber",
     [](T& t) { t.Write("Info/intro/animation.txt", Animation("1OO", "f1 f1")); },
     {"Info/intro/animation.txt:4: error: the interval of the animation \"idle\", \"1OO\", is "
      "not a number"}},
    {"IntervalOfZero",
     [](T& t) { t.Write("Info/intro/animation.txt", Animation("0", "f1 f1")); },
     {"Info/intro/animation.txt:4: error: the animation \"idle\" has the interval 0"}},
    {"IntervalThatIsNoWholeNumber",
     [](T& t) { t.Write("Info/intro/animation.txt", Animation("62.5", "f1 f1")); },
     {"Info/intro/animation.txt:4: warning: the interval of the animation \"idle\", \"62.5\", is "
      "not a whole number of milliseconds; 62 is used"}},
    {"FrameLineThatIsNoNumber",
     [](T& t) { t.Write("Info/intro/frames.txt", Frame("0\n0\nten\n10")); },
     {"Info/intro/animation.txt:7: error: the frame \"f1\" is not in the frames file",
      "Info/intro/frames.txt:7: error: the frame \"f1\" has \"ten\" where a number belongs"}},
    {"FrameBeyondItsPicture",
     [](T& t) { t.Write("Info/intro/frames.txt", Frame("4\n12\n10\n10")); },
     {"Info/intro/frames.txt:6: error: the frame \"f1\" starts at y 12, outside its picture (10 "
      "pixels)",
      "Info/intro/frames.txt:7: error: the frame \"f1\" reaches x 14, beyond its picture (10 "
      "pixels)"}},
    {"UnknownGlobalPicture",
     [](T& t) {
         // The picture line may name a global picture instead of a file; globalpictures.txt is
         // empty, so ghost is unknown.
         t.Write("Info/intro/animation.txt",
                 ("globalpicture_ghost\n<CurrentDirectory>\\frames.txt\n"
                  "idle\n100\nloop\nnothing\nf1\nstatedone"));
     },
     {"Info/intro/animation.txt:1: error: there is no global picture \"ghost\""}},
    {"UnreadablePicture",
     [](T& t) { t.WriteBytes("Info/intro/picture.bmp", "not a picture"); },
     {"Info/intro/animation.txt:1: error: the picture \\Info\\intro\\picture.bmp cannot be "
      "read: "}},
    {"UndecodableSound",
     [](T& t) { t.WriteBytes("Info/intro/hello.wma", "not a sound"); },
     {"Info/intro/sounds.txt:2: error: the sound \\Info\\intro\\hello.wma cannot be decoded: "}},
    {"BrokenPuzzleFilesOfBothSettings",
     [](T& t) {
         // A puzzle object's file is read from both Info and InfoEasy, and each copy is reported
         // under its own path.
         t.Write("Info/intro/door/header.txt",
                 "puzzle\ndoor\n0\n0\n10\n10\n<CurrentDirectory>\\data.txt\nnothing\n");
         t.Write("Info/intro/door/data.txt",
                 "nothing\nnothing\nnothing\nnothing\nnothing\n\\Info\\p\\<objectname>.txt");
         t.Write("Info/p/door.txt", "t\na\neight\n12\n-\n-\n-\nendobjectdefinitions");
         t.Write("InfoEasy/p/door.txt", "t\na\n8\n12\n-\n-");
     },
     {"Info/p/door.txt:3: error: the number of rows, \"eight\", is not a number",
      "InfoEasy/p/door.txt:6: error: the file ends before its \"endobjectdefinitions\" line"}},

    {"BrokenArcadeFiles",
     [](T& t) {
         // The play area is built from a cell file and a list of data files, and it fails while
         // the intro's children line is read, so children.txt:1 comes first.
         t.Write("Info/intro/door/header.txt",
                 "playareashooter\ndoor\n0\n0\n10\n10\n<CurrentDirectory>\\data.txt\nnothing\n");
         t.Write("Info/intro/door/data.txt", "nothing\nnothing\nnothing\nnothing\nnothing\n"
                                             "<CurrentDirectory>\\cells.txt");
         t.Write("Info/intro/door/cells.txt", "x\n1\n0\n<CurrentDirectory>\\list.txt\n");
         t.Write("Info/intro/door/list.txt",
                 "\\Info\\intro\\door\\data.txt\n\\Info\\intro\\door\\gone.txt\n"
                 "\\Info\\intro\\door\\data.txt");
         t.Write("info/shooterdata.txt", "10 x 30 40 *");  // beside the music, in "info"
     },
     // The play area is made, and gives up, while its children line is read.
     {"Info/intro/children.txt:1: error: the play area \"door\" cannot make a game: no enemy "
      "could be made",
      "Info/intro/door/cells.txt:5: error: the cell file has 5 lines of six",
      "Info/intro/door/list.txt:2: error: the cell data file \\Info\\intro\\door\\gone.txt is not "
      "there",
      "info/shooterdata.txt:1: error: \"x\" is not a 16-bit number"}},

    // Script statements.
    {"ScriptFileOfAnyExtension",
     [](T& t) {
         // The script file may have any extension; the subscript line names a file that is not
         // there.
         t.Write("Info/intro/scripts.txt", "intro\n<CurrentDirectory>\\intro.scr\n");
         t.Write("Info/intro/intro.scr",
                 "begin\nchange default\nmpt cs_introscreen\n"
                 "subscript <CurrentDirectory>\\more.scr\nend");
     },
     {"Info/intro/intro.scr:3: error: \"mpt\" is no command the game knows",
      "Info/intro/intro.scr:4: error: the file \\Info\\intro\\more.scr does not exist"}},
    {"CapitalIf",
     [](T& t) { t.WriteScript("begin\nIf action = *mouseclick\nend"); },
     {"Info/intro/intro.txt:2: error: \"If\" is no command the game knows (mtp, change, runstate, "
      "runsound) (a conditional starts with \"if\" in small letters)"}},
    {"ConditionWithoutItsPattern",
     [](T& t) { t.WriteScript("begin\nif action =\nchange default\nendif\nend"); },
     {"Info/intro/intro.txt:2: error: the condition \" action =\" needs a variable, a comparison "
      "and a pattern; it never holds"}},
    {"ConditionOnAVariableScriptsLack",
     [](T& t) { t.WriteScript("begin\nif acton = *mouseclick\nchange default\nendif\nend"); },
     {"Info/intro/intro.txt:2: error: the condition names no variable \"acton\""}},
    {"StateTheObjectLacks",
     [](T& t) { t.WriteScript("begin\nchange defualt\nrunstate wave\nrunsound buzz\nend"); },
     {"Info/intro/intro.txt:2: error: \"introscreen\" has no state \"defualt\" to change",
      "Info/intro/intro.txt:3: error: \"introscreen\" has no state \"wave\" to runstate",
      "Info/intro/intro.txt:4: error: \"introscreen\" has no sound \"buzz\" to runsound"}},
    {"CommandWithoutItsWord",
     [](T& t) { t.WriteScript("begin\nchange\nend"); },
     {"Info/intro/intro.txt:2: error: \"change\" needs a word after it"}},
    {"MessageNobodyAnswers",
     [](T& t) { t.WriteScript("begin\nmtp exitondemnad\nmtp toobj_door_changestat_open\nend"); },
     {"Info/intro/intro.txt:2: error: no object and not the game answers the message "
      "\"exitondemnad\"",
      "Info/intro/intro.txt:3: error: no object and not the game answers the message "
      "\"changestat_open\""}},
    {"MessageToAScreenNotListed",
     [](T& t) {
         // <objectname> becomes introscreen, so the message asks for the screen introscreenx,
         // which screens.txt does not list.
         t.WriteScript("begin\nif action = *mouseclick\nmtp cs_<objectname>x\nendif\nend");
     },
     {"Info/intro/intro.txt:3: error: the message \"cs_introscreenx\" names the screen "
      "\"introscreenx\", which \\Info\\screens.txt does not list"}},
    {"MessageNeedingAGlobalObjectThereIsNot",
     [](T& t) {
         // addglobalobj_ghost is an error since nothing is added; cursor_scalpel only warns about
         // the missing scalpelcursor; cursor_hand passes because handcursor is a global object.
         t.WriteScript(
             "begin\nmtp toscreen_tools_addglobalobj_ghost\nmtp cursor_scalpel\n"
             "mtp cursor_hand\nend");
     },
     {"Info/intro/intro.txt:2: error: the message \"addglobalobj_ghost\" needs the global object "
      "\"ghost\", which the global object files do not list; nothing is added",
      "Info/intro/intro.txt:3: warning: the message \"cursor_scalpel\" needs the global object "
      "\"scalpelcursor\", which the global object files do not list; the player sees no "
      "pointer"}},

    // How files were saved.
    {"ByteOrderMark",
     [](T& t) {
         t.WriteBytes("Info/intro/states.txt",
                      "\xEF\xBB\xBF"
                      "default\r\nhello\r\nidle\r\nintro\r\n\r\n\r\n");
     },
     {"Info/intro/states.txt:1: warning: the file starts with a UTF-8 byte-order mark"}},
    {"SavedAsUtf8",
     [](T& t) {
         t.WriteBytes("Info/intro/states.txt",
                      "default\r\nhello\r\nidle\r\nintro\r\nh\xC3\xA9\r\n\r\n");
     },
     {"Info/intro/states.txt:5: warning: the bytes C3 A9 are one character in UTF-8"}},
    {"LinesEndedByCrAlone",
     [](T& t) { t.WriteBytes("Info/intro/states.txt", "default\rhello\ridle\rintro\r\r\r"); },
     {"Info/intro/states.txt:1: warning: this line ends in CR alone"}},
};

// Each case's name becomes its test name, so names must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Content, ContentCheckerFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// The command's output and exit status, as editors and CI read them.
TEST_F(ContentCheckerTest, TheCommandPrintsFindingsAndCountsAndSaysHowItWent) {
    // The cases run in order on one title and the edits pile up: the CR-alone edit stays in place,
    // which is why "warning as error" fails and "error" still counts one warning.
    const struct {
        const char* name;
        std::function<void(ContentCheckerTest&)> edit;
        std::vector<std::string> flags;
        int status;
        std::string out;
    } cases[] = {
        {"clean", nullptr, {}, 0, "quibbo-check: 0 errors, 0 warnings\n"},
        {"warning",
         [](T& t) { t.WriteBytes("Info/intro/states.txt", "default\rhello\ridle\rintro\r\r\r"); },
         {},
         0,
         "Info/intro/states.txt:1: warning: this line ends in CR alone, as old editors wrote; the "
         "game reads it, but save the file with CR LF\nquibbo-check: 0 errors, 1 warning\n"},
        {"warning as error", nullptr, {"--warnings-as-errors"}, 1, ""},
        // Sorted by file and line, the count last.
        {"error",
         [](T& t) { t.Remove("Info/intro/sounds.txt"); },
         {},
         1,
         "Info/intro/data.txt:3: error: the file \\Info\\intro\\sounds.txt does not exist\n"
         "Info/intro/states.txt:1: warning: this line ends in CR alone, as old editors wrote; the "
         "game reads it, but save the file with CR LF\nquibbo-check: 1 error, 1 warning\n"},
        {"no screen list", [](T& t) { t.Remove("Info/screens.txt"); }, {}, 2, ""},
    };
    for (const auto& c : cases) {
        // A null edit checks the title as the earlier cases left it.
        if (c.edit) {
            c.edit(*this);
        }
        std::vector<std::string> args = c.flags;
        // The install path goes last, after any flags.
        args.push_back(install.path().string());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunCheckCommand(args, out, err), c.status) << c.name << "\n" << out.str();
        // An empty expected output means the output is not compared.
        if (!c.out.empty()) {
            EXPECT_EQ(out.str(), c.out) << c.name;
        }
        // Only status 2, when the check cannot run, writes to the error stream; a finished check
        // writes nothing there, whatever it found.
        EXPECT_EQ(err.str().empty(), c.status != 2) << c.name << ": " << err.str();
    }
    std::ostringstream out;
    std::ostringstream err;
    // No arguments, an unknown flag and a folder that is not there all give status 2 and leave the
    // shared output stream empty.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{},
                                                  {"--quick", install.path().string()},
                                                  {(install.path() / "nowhere").string()}}) {
        EXPECT_EQ(RunCheckCommand(wrong, out, err), 2);
    }
    EXPECT_EQ(out.str(), "");
}

// Problems that come without a place go to the line the engine was acting
// on, or, outside every file, to where the checker was loading from; paths in
// them are written as the title writes them.
TEST(CheckerFindings, PlacesProblemsAtTheLineBeingRead) {
    // The title root /titles/demo is taken off each path and backslash runs become single:
    // /titles/demo\Info\\x.wma becomes \Info\x.wma, and /titles/demoInfo\y.txt becomes
    // \Info\y.txt.
    CheckerFindings findings("/titles/demo");
    // The context is the fallback place, a file with no line, for messages that come without one.
    findings.SetContext({"Info/screens.txt", 0});
    // A message box's "File ... not found" becomes a does-not-exist error with the path in rooted
    // backslash form.
    findings.TakeMessageBox("File /titles/demo/Info/c.txt not found");
    {
        const ReadingMark reading("/titles/demo/Info/a/data.txt", 3);
        findings.TakeMessageBox("File /titles/demo/Info/a/states.txt not found");
        // The quibbo: prefix is dropped and the message becomes an error.
        findings.TakeDiagnostic("quibbo: the setting \"xpos_a\" has no number; it is ignored");
    }
    findings.TakeDiagnostic(
        "quibbo: /titles/demo/Info/s.txt:7: the sound file /titles/demo\\Info\\\\x.wma does not "
        "exist");
    // A warning keeps its severity, while messages without one count as errors.
    findings.TakeDiagnostic("quibbo: /titles/demo/Info/s.txt:7: warning: odd bytes");
    findings.TakeDiagnostic("quibbo: /titles/demo/Info/s.txt:12: a path /titles/demoInfo\\y.txt");
    std::vector<std::string> lines;
    for (const Finding& finding : findings.Report()) {
        lines.push_back(finding.Text());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Info/a/data.txt:3: error: the file \\Info\\a\\states.txt does not exist",
                         "Info/a/data.txt:3: error: the setting \"xpos_a\" has no number; it is "
                         "ignored",
                         "Info/s.txt:7: error: the sound file \\Info\\x.wma does not exist",
                         "Info/s.txt:7: warning: odd bytes",
                         "Info/s.txt:12: error: a path \\Info\\y.txt",
                         "Info/screens.txt: error: the file \\Info\\c.txt does not exist",
                     }));
}

}  // namespace
}  // namespace quibbo
