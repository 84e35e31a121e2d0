/*
 * Tests the text-file helpers against the install folder, player data folder, fake shell and
 * diagnostics that FileLayerFixture provides; the fake shell records each message box shown. A
 * file opened for reading that is missing or is a folder gives a false stream and exactly one
 * message box, which names the file under AppPath with forward slashes. With the create flag no
 * message appears. Writes land in the player folder with CR LF line ends, appending keeps what the
 * install copy held, writing empties it, and names and line lookups ignore case.
 */
#include "content/text_files.h"

#include <gtest/gtest.h>

#include "support/file_layer_fixture.h"

namespace quibbo {
namespace {

using TextFilesTest = testing::FileLayerFixture;

// The backslashed game path comes back in the message as AppPath plus a forward-slashed path. The
// single recorded call shows the failure is reported once, and the false result shows nothing is
// opened for reading.
TEST_F(TextFilesTest, AMissingFileIsReportedOnceAndReadsNothing) {
    EXPECT_FALSE(OpenTextStream("\\Info\\missing.txt", IOMode::ForReading, false));
    const auto& calls = platform.shell().Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, ShellCall::Kind::MessageBox);
    EXPECT_EQ(calls[0].title, "Quibbo");
    EXPECT_EQ(calls[0].text, "File " + Files().AppPath() + "/Info/missing.txt not found");
}

// A directory standing at the file's path counts as no file. FileExists says false, and opening it
// gives the same single message box as a missing file.
TEST_F(TextFilesTest, AFolderWhereAFileShouldBeIsMissing) {
    std::filesystem::create_directories(install.path() / "Info" / "doodle.txt");
    EXPECT_FALSE(FileExists("\\Info\\doodle.txt"));
    EXPECT_FALSE(OpenTextStream("\\Info\\doodle.txt", IOMode::ForReading, false));
    EXPECT_EQ(platform.shell().Calls().size(), 1u);
}

TEST_F(TextFilesTest, CreateFlagMakesTheFileWithoutAMessage) {
    {
        auto stream = OpenTextStream("\\GameRunning.txt", IOMode::ForWriting, true);
        ASSERT_TRUE(stream);
        stream->WriteLine("On");
    }
    // No message box appears although the file did not exist yet, because the create flag is true.
    EXPECT_TRUE(platform.shell().Calls().empty());
    EXPECT_EQ(player.Read("GameRunning.txt"), "On\r\n");
    // The lower-case name still finds the file written as GameRunning.txt. After one line the
    // stream is at its end.
    auto reread = OpenTextStream("\\gamerunning.txt", IOMode::ForReading, false);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->ReadLine(), "On");
    EXPECT_TRUE(reread->AtEndOfStream());
}

TEST_F(TextFilesTest, WritingEmptiesAndAppendingKeeps) {
    // The file exists only in the install folder. Appending brings its old line into the player
    // copy, and ForWriting then drops everything before the new line.
    install.Write("log.txt", "first\r\n");
    {
        auto stream = OpenTextStream("\\log.txt", IOMode::ForAppending, false);
        stream->WriteLine("second");
    }
    EXPECT_EQ(player.Read("log.txt"), "first\r\nsecond\r\n");
    {
        auto stream = OpenTextStream("\\log.txt", IOMode::ForWriting, false);
        stream->WriteLine("only");
    }
    EXPECT_EQ(player.Read("log.txt"), "only\r\n");
}

TEST_F(TextFilesTest, FileHasLineTrimsAndIgnoresCase) {
    install.Write("HelpSys.txt", "firstvisit\r\n  Tools Help \r\nlast");
    // Both the file's lines and the asked-for line are trimmed and compared without case. " LAST "
    // therefore matches the final line, which has no line end. "tools" is only part of a line and
    // does not match, and a missing file gives false.
    EXPECT_TRUE(FileHasLine("\\HelpSys.txt", "tools help"));
    EXPECT_TRUE(FileHasLine("\\HelpSys.txt", " LAST "));
    EXPECT_FALSE(FileHasLine("\\HelpSys.txt", "tools"));
    EXPECT_FALSE(FileHasLine("\\Missing.txt", "x"));
}

TEST_F(TextFilesTest, DeleteFileIfExistsIsQuietWhenThereIsNone) {
    install.Write("DialogMode.txt", "On");
    DeleteFileIfExists("\\DialogMode.txt");
    // The second call finds nothing to delete. It must add neither a message box nor a diagnostic.
    DeleteFileIfExists("\\DialogMode.txt");
    EXPECT_FALSE(FileExists("\\DialogMode.txt"));
    EXPECT_TRUE(platform.shell().Calls().empty());
    EXPECT_TRUE(diagnostics.empty());
}

}  // namespace
}  // namespace quibbo
