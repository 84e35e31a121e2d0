#include "checker/content_checker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "checker/content_checker_findings.h"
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
        install.Write(relative, bytes);
    }
    void Remove(const std::string& relative) { std::filesystem::remove(install.path() / relative); }

protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        WriteCleanTitle();
    }

    void WriteCleanTitle() {
        install.Write("Info/screens.txt", Lines("\\Info\\intro\\header.txt\n"
                                                "\\Info\\tools\\header.txt\n"
                                                "\\Info\\cursors\\header.txt"));
        install.Write("Info/globalgameobjects.txt", Lines("\\Info\\hand\\header.txt"));
        for (const char* empty : {"globalHotspotobjects", "globalsoundstates", "globalscriptstates",
                                  "globalpictures"}) {
            install.Write(std::string("Info/") + empty + ".txt", "");
        }
        WriteObject("intro", {.type = "hall",
                              .name = "introscreen",
                              .states = "default\nhello\nidle\nintro\n\n",
                              .animation = "<CurrentDirectory>\\picture.bmp\n"
                                           "<CurrentDirectory>\\frames.txt\n"
                                           "idle\n100\nloop\nnothing\nf1\nstatedone",
                              .frames = "f1\nnothing\n0\n0\n0\n0\n10\n10\n0",
                              .children = "<CurrentDirectory>\\door\\header.txt xpos_5"});
        install.Write("Info/intro/data.txt",
                      Lines("<CurrentDirectory>\\states.txt\n<CurrentDirectory>\\animation.txt\n"
                            "<CurrentDirectory>\\sounds.txt\n<CurrentDirectory>\\scripts.txt\n"
                            "nothing"));
        install.Write("Info/intro/sounds.txt",
                      Lines("hello\n<CurrentDirectory>\\hello.wav\nnoloop\nnothing"));
        install.Write("Info/intro/scripts.txt", Lines("intro\n<CurrentDirectory>\\intro.txt\n"));
        install.Write("Info/intro/intro.txt",
                      Lines("begin\nif action = *mouseclick\nmtp cs_<objectname>\nendif\nend"));
        WritePicture("Info/intro/picture.bmp", 10, 10, RGB(10, 120, 30));
        WriteTone("Info/intro/hello.wma");
        WriteObject("intro/door", {.name = "door"});
        WriteObject("tools", {.type = "hall", .name = "tools"});
        WriteObject("cursors", {.type = "hall", .name = "cursors"});
        WriteObject("hand", {.name = "handcursor"});
        WriteObject("derurizez", {.name = "mascot"});
        install.Write("Info/derurizez/patientobj.txt", install.Read("Info/derurizez/header.txt"));
        WriteTone("info/doodle.wma");
    }

    void WriteTone(const std::string& relative) {
        const auto host = install.path() / relative;
        std::filesystem::create_directories(host.parent_path());
        std::string error;
        ASSERT_TRUE(
            WriteAudioFile(host.string(), MakeTone(0.2, 440.0), AudioFileKind::WmaV2, error))
            << error;
    }

    void Rename(const std::string& from, const std::string& to) {
        std::filesystem::rename(install.path() / from, install.path() / to);
    }

    std::vector<std::string> Check() { return CheckTitle(install.path()); }
};

TEST_F(ContentCheckerTest, ACleanTitleHasNoProblems) {
    EXPECT_EQ(Check(), std::vector<std::string>{});
}

TEST_F(ContentCheckerTest, FilesFoundInAnotherCaseAreFine) {
    Rename("Info/intro", "Info/INTRO");
    Rename("Info/INTRO/states.txt", "Info/INTRO/States.TXT");
    Rename("Info/INTRO/hello.wma", "Info/INTRO/Hello.WMA");
    EXPECT_EQ(Check(), std::vector<std::string>{});
}

struct Fault {
    const char* name;
    std::function<void(ContentCheckerTest&)> make;
    // Each line of the report starts with the matching text, in this order.
    std::vector<std::string> report;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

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
    ASSERT_EQ(report.size(), expected.size()) << ::testing::PrintToString(report);
    for (std::size_t i = 0; i < report.size(); ++i) {
        EXPECT_EQ(report[i].substr(0, expected[i].size()), expected[i]) << report[i];
    }
}

using T = ContentCheckerTest;

const Fault kFaults[] = {
    {"StateNamesPartsTheObjectLacks",
     [](T& t) {
         t.Write("Info/intro/states.txt", ("default\nhello\nidle\nintro\n\n\n"
                                           "open\nbuzz\nwave\nsing\n\n"));
     },
     // Line 10 after line 9: lines are ordered as numbers.
     {"Info/intro/states.txt:8: the state \"open\" names the sound \"buzz\", which "
      "\"introscreen\" does not have",
      "Info/intro/states.txt:9: the state \"open\" names the animation \"wave\"",
      "Info/intro/states.txt:10: the state \"open\" names the script \"sing\""}},
    {"MissingFileAtTheLineNamingIt",
     [](T& t) { t.Remove("Info/intro/sounds.txt"); },
     {"Info/intro/data.txt:3: the file Info/intro/sounds.txt does not exist"}},
    {"MissingScreenHeader",
     [](T& t) {
         t.Write("Info/screens.txt", ("\\Info\\intro\\header.txt\n"
                                      "\\Info\\tools\\header.txt\n"
                                      "\\Info\\cursors\\header.txt\n"
                                      "\\Info\\attic\\header.txt"));
     },
     {"Info/screens.txt:4: the file Info/attic/header.txt does not exist"}},
    {"MissingRegistryFile",
     [](T& t) { t.Remove("Info/globalpictures.txt"); },
     {"Info/globalpictures.txt: the file Info/globalpictures.txt does not exist"}},
    {"TwoChildrenOfOneName",
     [](T& t) {
         t.Write("Info/intro/children.txt", ("<CurrentDirectory>\\door\\header.txt\n"
                                             "<CurrentDirectory>\\door\\header.txt xpos_40"));
     },
     {"Info/intro/children.txt:2: a second child named \"door\" is left out"}},
    {"UnknownTypeWord",
     [](T& t) {
         t.Write("Info/intro/door/header.txt",
                 "sprocket\ndoor\n0\n0\n10\n10\n<CurrentDirectory>\\data.txt\nnothing\n");
     },
     {"Info/intro/door/header.txt:1: the object type \"sprocket\" makes no object"}},
    {"UnknownFrame",
     [](T& t) {
         t.Write("Info/intro/animation.txt",
                 ("<CurrentDirectory>\\picture.bmp\n<CurrentDirectory>\\frames.txt\n"
                  "idle\n100\nloop\nnothing\nf1 f9\nstatedone"));
     },
     {"Info/intro/animation.txt:7: the frame \"f9\" is not in the frames file"}},
    {"UnknownGlobalPicture",
     [](T& t) {
         t.Write("Info/intro/animation.txt",
                 ("globalpicture_ghost\n<CurrentDirectory>\\frames.txt\n"
                  "idle\n100\nloop\nnothing\nf1\nstatedone"));
     },
     {"Info/intro/animation.txt:1: there is no global picture \"ghost\""}},
    {"UnreadablePicture",
     [](T& t) { t.WriteBytes("Info/intro/picture.bmp", "not a picture"); },
     {"Info/intro/animation.txt:1: the picture Info/intro/picture.bmp cannot be read: "}},
    {"UndecodableSound",
     [](T& t) { t.WriteBytes("Info/intro/hello.wma", "not a sound"); },
     {"Info/intro/sounds.txt:2: the sound Info/intro/hello.wma cannot be decoded: "}},
    {"MessageToAScreenNotListed",
     [](T& t) {
         t.Write("Info/intro/intro.txt",
                 ("begin\nif action = *mouseclick\nmtp cs_<objectname>x\nendif\n"
                  "end"));
     },
     {"Info/intro/intro.txt:3: the message \"cs_introscreenx\" names the screen "
      "\"introscreenx\", which Info/screens.txt does not list"}},
    {"BrokenPuzzleFilesOfBothSettings",
     [](T& t) {
         t.Write("Info/intro/door/header.txt",
                 "puzzle\ndoor\n0\n0\n10\n10\n<CurrentDirectory>\\data.txt\nnothing\n");
         t.Write("Info/intro/door/data.txt",
                 "nothing\nnothing\nnothing\nnothing\nnothing\n\\Info\\p\\<objectname>.txt");
         t.Write("Info/p/door.txt", "t\na\neight\n12\n-\n-\n-\nendobjectdefinitions");
         t.Write("InfoEasy/p/door.txt", "t\na\n8\n12\n-\n-");
     },
     {"Info/p/door.txt:3: the number of rows, \"eight\", is not a number",
      "InfoEasy/p/door.txt:6: the file ends before its \"endobjectdefinitions\" line"}},
    {"BrokenArcadeFiles",
     [](T& t) {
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
     {"Info/intro/door/cells.txt:5: the cell file has 5 lines of six",
      "Info/intro/door/header.txt: the play area \"door\" cannot make a game: no enemy could be "
      "made",
      "Info/intro/door/list.txt:2: the cell data file Info/intro/door/gone.txt is not there",
      "info/shooterdata.txt:1: \"x\" is not a 16-bit number"}},
    {"WhatTheGameStartsWithIsMissing",
     [](T& t) {
         t.Write("Info/screens.txt", ("\\Info\\intro\\header.txt"));
         t.WriteBytes("Info/globalgameobjects.txt", "");
         t.Remove("info/doodle.wma");
     },
     {"Info/globalgameobjects.txt: there is no global object \"handcursor\"",
      "Info/screens.txt: there is no screen \"cursors\"",
      "Info/screens.txt: there is no screen \"tools\"",
      "info/doodle.wma: the background music is missing"}},
};

INSTANTIATE_TEST_SUITE_P(Content, ContentCheckerFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Problems that name a file but no place go to every place that names the
// file, or, when nothing does, to where the checker was loading from.
TEST(CheckerFindings, PlacesProblemsWhereTheirFileIsNamed) {
    CheckerFindings findings("/titles/demo");
    findings.NoteMention("\\Info\\a\\states.txt", {"Info/a/data.txt", 1});
    findings.NoteMention("\\Info\\A\\STATES.TXT", {"Info/b/data.txt", 1});
    findings.SetContext({"Info/screens.txt", 2});
    findings.TakeMessageBox("File /titles/demo/Info/a/states.txt not found");
    findings.TakeMessageBox("File /titles/demo/Info/c.txt not found");
    findings.TakeDiagnostic(
        "quibbo: /titles/demo/Info/s.txt:7: the sound file "
        "/titles/demo\\Info\\\\x.wma does not exist");
    findings.TakeDiagnostic("quibbo: the setting \"xpos_a\" has no number; it is ignored");
    EXPECT_EQ(findings.Report(),
              (std::vector<std::string>{
                  "Info/a/data.txt:1: the file Info/a/states.txt does not exist",
                  "Info/b/data.txt:1: the file Info/a/states.txt does not exist",
                  "Info/s.txt:7: the sound file Info/x.wma does not exist",
                  "Info/screens.txt:2: the file Info/c.txt does not exist",
                  "Info/screens.txt:2: the setting \"xpos_a\" has no number; it is ignored",
              }));
}

}  // namespace
}  // namespace quibbo
