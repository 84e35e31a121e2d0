/*
 * Tests the layer through which the game reaches its content. Paths in the title's backslash style
 * are resolved under the install folder without regard to case. Writes and deletes land only in a
 * separate player folder, which later reads prefer. Text streams read any line ending and write CR
 * LF. Each test works on the fixture's two temporary folders, `install` and `player`, and reaches
 * the layer through Files(). A test calls UseLayer() where the layer must start over on the same
 * folders: to show what lasts across runs, or to pick up changes made on disk behind its back.
 */
#include "base/file_layer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/atomic_file.h"
#include "content/text_files.h"
#include "support/file_layer_fixture.h"

namespace quibbo {
namespace {

namespace fs = std::filesystem;

using FileLayerTest = testing::FileLayerFixture;

// Keeps only each entry's name, in listing order, so that listings compare as plain string
// vectors.
std::vector<std::string> Names(const std::vector<FolderEntry>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        names.push_back(entry.name);
    }
    return names;
}

// Every file under a folder with its bytes, to show a folder was left alone.
std::map<std::string, std::string> Snapshot(const testing::TempFolder& folder) {
    std::map<std::string, std::string> files;
    // The recursive iterator also walks subfolders, so a file changed or added anywhere below the
    // root changes the snapshot; folders themselves are not recorded.
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file()) {
            // Keys are relative to the folder root, such as Info/Settings.txt, which is the form
            // TempFolder::Read takes.
            const auto relative = entry.path().lexically_relative(folder.path()).string();
            files[relative] = folder.Read(relative);
        }
    }
    return files;
}

// Every spelling below must reach the one file: backslashes or slashes, doubled separators, a "."
// component, a trailing separator, any letter case, and an absolute path that begins with the app
// path.
TEST_F(FileLayerTest, FindsContentPathsWhateverTheirCase) {
    install.Write("Info/Rooms/Hall.TXT", "hall");
    const std::string app = Files().AppPath();
    for (const std::string& path : std::vector<std::string>{"\\Info\\Rooms\\Hall.TXT", "\\info\\ROOMS\\hall.txt", "\\\\Info\\\\rooms\\hall.txt",
          app + "\\info\\rooms\\hall.txt", "Info/rooms/./HALL.txt", "\\Info\\Rooms\\Hall.TXT\\"}) {
        EXPECT_TRUE(Files().FileExists(path)) << path;
        EXPECT_EQ(Files().ReadFile(path), "hall") << path;
    }
    EXPECT_FALSE(Files().FileExists("\\Info\\Rooms"));  // a folder is not a file
    EXPECT_TRUE(Files().FolderExists("\\info\\rooms"));
    // A longer name that merely starts with the file's name must not match.
    EXPECT_FALSE(Files().FileExists("\\Info\\Rooms\\Hall.txt.bak"));
}

// When both spellings exist on disk, a lookup takes the exact-case name before any case-folded
// one, so folding is only the fallback.
TEST_F(FileLayerTest, ExactCaseWinsWhenNamesDifferOnlyInCase) {
    install.Write("Info/a.txt", "lower");
    install.Write("Info/A.txt", "upper");
    EXPECT_EQ(Files().ReadFile("\\Info\\A.txt"), "upper");
    EXPECT_EQ(Files().ReadFile("\\Info\\a.txt"), "lower");
}

// The path with ".." would lead back inside the title and still is refused, so the check is made
// on the path as written rather than after resolving it.
TEST_F(FileLayerTest, PathsLeavingTheTitleAreRefused) {
    install.Write("Info/x.txt", "x");
    EXPECT_FALSE(Files().FileExists("\\Info\\..\\Info\\x.txt"));
    EXPECT_FALSE(Files().WriteFile("\\..\\escaped.txt", "no"));
    // The refused write must leave nothing beside the player's folder either.
    EXPECT_FALSE(fs::exists(player.path().parent_path() / "escaped.txt"));
    EXPECT_TRUE(DiagnosedAbout("leaves the title's folder"));
}

TEST_F(FileLayerTest, ReadsLinesEndedAnyWayAsBytes) {
    // The input mixes CR LF, LF, CR alone and CR CR, carries a NUL and two high bytes, and ends
    // with a 100000-byte line that has no terminator.
    std::string content = "one\r\ntwo\nthree\r\n\r\nold\rmac\r\rfour";
    // The explicit length of 3 keeps the leading NUL, which a bare literal would end the string
    // at.
    content += std::string("\0\xE9\xFF", 3) + "\n" + std::string(100000, 'x');
    install.Write("Info/lines.txt", content);
    auto stream = Files().OpenTextFile("\\Info\\lines.txt", IOMode::ForReading, false);
    ASSERT_TRUE(stream);
    std::vector<std::string> lines;
    while (!stream->AtEndOfStream()) {
        lines.push_back(stream->ReadLine());
    }
    // CR CR yields "mac" and then an empty line, so CR alone ends a line; CR LF CR LF yields one
    // empty line, so CR LF counts once; the NUL and high bytes stay inside "four", and the long
    // last line comes back whole.
    const std::vector<std::string> expected = {"one",
                                               "two",
                                               "three",
                                               "",
                                               "old",
                                               "mac",
                                               "",
                                               "four" + std::string("\0\xE9\xFF", 3),
                                               std::string(100000, 'x')};
    EXPECT_EQ(lines, expected);
    // Reading past the end gives an empty string instead of failing.
    EXPECT_EQ(stream->ReadLine(), "");
}

TEST_F(FileLayerTest, AByteOrderMarkIsSkippedWithAWarning) {
    install.Write("Info/marked.txt",
                  "\xEF\xBB\xBF"
                  "hall\r\n\xEF\xBB\xBF"
                  "again\r\n");
    std::vector<std::string> heard;
    Files().SetReadListener(
        [&](const std::string&, std::string_view bytes) { heard.emplace_back(bytes); });
    auto stream = Files().OpenTextFile("\\Info\\marked.txt", IOMode::ForReading, false);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->ReadLine(), "hall");
    EXPECT_EQ(stream->ReadLine(),
              "\xEF\xBB\xBF"
              "again");  // only the file's start is a mark
    EXPECT_EQ(
        diagnostics,
        (std::vector<std::string>{"quibbo: " + Files().AppPath() +
                                  "/Info/marked.txt:1: warning: the file starts with a UTF-8 "
                                  "byte-order mark, which the game skips; save it as plain 8-bit "
                                  "text"}));
    // The listener hears the bytes as they are on disk.
    EXPECT_EQ(heard, std::vector<std::string>{install.Read("Info/marked.txt")});
}

// The target file does not exist until its stream is closed, either by going out of scope at the
// brace or by Close(); each WriteLine appends CR LF, so an empty line still writes a bare CR LF.
TEST_F(FileLayerTest, WritesLinesWithCrLfOnlyWhenClosed) {
    {
        auto stream = Files().CreateTextFile("\\Info\\Out.txt");
        ASSERT_TRUE(stream);
        stream->WriteLine("True");
        stream->WriteLine("");
        EXPECT_FALSE(Files().FileExists("\\Info\\Out.txt"));  // nothing half-written
    }
    EXPECT_EQ(player.Read("Info/Out.txt"), "True\r\n\r\n");
    {
        // Appending reaches the file written above through a differently cased path and keeps its
        // bytes ahead of the new line.
        auto stream = Files().OpenTextFile("\\info\\out.TXT", IOMode::ForAppending, false);
        ASSERT_TRUE(stream);
        stream->WriteLine("more");
        EXPECT_TRUE(stream->Close());
    }
    EXPECT_EQ(player.Read("Info/Out.txt"), "True\r\n\r\nmore\r\n");
}

TEST_F(FileLayerTest, WritesGoToThePlayersFolderAndReadsPreferIt) {
    install.Write("Info/Settings.txt", "install");
    install.Write("GameMode.txt", "Normal");
    // Mode 0555 stops entries from being created or removed in the install folder, and the
    // snapshot comparison below catches any change to an existing file's bytes.
    chmod(install.path().c_str(), 0555);
    const auto before = Snapshot(install);

    EXPECT_TRUE(Files().WriteFile("\\info\\settings.txt", "player"));
    EXPECT_TRUE(Files().WriteFile("\\userdata.txt", "saved"));
    // Deleting a file that exists only in the install folder still succeeds, while the install
    // copy stays on disk.
    EXPECT_TRUE(Files().DeleteFile("\\GameMode.txt"));
    // The copy takes the player's newer Settings.txt, as the "player" result read back from
    // Copy.txt shows.
    EXPECT_TRUE(Files().CopyFile("\\Info\\Settings.txt", "\\Info\\Copy.txt"));

    EXPECT_EQ(Snapshot(install), before);
    chmod(install.path().c_str(), 0755);
    EXPECT_EQ(Files().ReadFile("\\Info\\Settings.txt"), "player");
    EXPECT_EQ(Files().ReadFile("\\Info\\Copy.txt"), "player");
    EXPECT_EQ(player.Read("userdata.txt"), "saved");
    // The player's folder reuses the install folder's spelling of a folder it makes.
    EXPECT_TRUE(fs::exists(player.path() / "info" / "settings.txt") ||
                fs::exists(player.path() / "Info" / "settings.txt"));
}

// Deleting an install file hides it from lookups and listings, and that holds under a new layer;
// writing the name again, in any case, brings it back from the player's folder.
TEST_F(FileLayerTest, DeletedFilesStayDeletedAcrossRuns) {
    install.Write("Info/HelpSys.txt", "install");
    EXPECT_TRUE(Files().DeleteFile("\\Info\\HelpSys.txt"));
    EXPECT_FALSE(Files().FileExists("\\Info\\helpsys.txt"));
    EXPECT_TRUE(install.Read("Info/HelpSys.txt") == "install");

    UseLayer();
    EXPECT_FALSE(Files().FileExists("\\Info\\HelpSys.txt"));
    // Info held only HelpSys.txt, so after the deletion its listing is empty.
    EXPECT_TRUE(Names(Files().ListFiles("\\Info")).empty());

    EXPECT_TRUE(Files().WriteFile("\\INFO\\HELPSYS.TXT", "again"));
    UseLayer();
    EXPECT_EQ(Files().ReadFile("\\Info\\HelpSys.txt"), "again");
}

// The listing merges both folders' files, one entry per case-folded name, and the player's
// spelling and file win when both have it; entries are sorted ignoring case, so B.TXT falls
// between a.txt and C.txt. Subfolders, temporary leftovers and the deletion record are left out.
TEST_F(FileLayerTest, ListingShowsBothFoldersOnceThePlayersWinning) {
    install.Write("Info/b.txt", "install b");
    install.Write("Info/C.txt", "install c");
    install.Write("Info/Sub/inner.txt", "not listed");
    player.Write("Info/B.TXT", "player b");
    player.Write("Info/a.txt", "player a");
    player.Write("Info/.quibbo-tmp-a.txt-123456", "crash leftover");
    player.Write(".quibbo-deleted.txt", "");
    UseLayer();  // the folders changed behind the layer's back
    const auto entries = Files().ListFiles("\\info");
    EXPECT_EQ(Names(entries), (std::vector<std::string>{"a.txt", "B.TXT", "C.txt"}));
    // The entry's path keeps the folder as it was asked for, \info, joined to the name as found,
    // B.TXT.
    EXPECT_EQ(entries[1].path, "\\info\\B.TXT");
    EXPECT_EQ(Files().ReadFile(entries[1].path), "player b");
    EXPECT_TRUE(Names(Files().ListFiles("\\")).empty());
}

// The engine's own write and delete must show in lookups and listings at once, with no new layer,
// even after a failed lookup has already looked at these folders.
TEST_F(FileLayerTest, CachedLookupsFollowTheEnginesOwnWritesAndDeletes) {
    install.Write("Info/keep.txt", "k");
    EXPECT_FALSE(Files().FileExists("\\Info\\New\\made.txt"));  // caches the folders
    EXPECT_TRUE(Files().WriteFile("\\Info\\New\\made.txt", "1"));
    EXPECT_TRUE(Files().FileExists("\\info\\new\\MADE.txt"));
    EXPECT_EQ(Names(Files().ListFiles("\\Info\\new")), std::vector<std::string>{"made.txt"});
    EXPECT_TRUE(Files().DeleteFile("\\Info\\New\\made.txt"));
    EXPECT_FALSE(Files().FileExists("\\Info\\New\\made.txt"));
    // Listing the folder emptied by the delete gives no entries.
    EXPECT_TRUE(Files().ListFiles("\\Info\\New").empty());
}

// When the install and player folders are the same folder, a delete removes the file itself
// instead of hiding it, and writes land in that folder.
TEST_F(FileLayerTest, OneFolderForBothDeletesForReal) {
    InstallFileLayer(std::make_unique<FileLayer>(install.path(), install.path()));
    install.Write("GameRunning.txt", "On");
    EXPECT_TRUE(Files().DeleteFile("\\GameRunning.txt"));
    EXPECT_FALSE(fs::exists(install.path() / "GameRunning.txt"));
    EXPECT_TRUE(Files().WriteFile("\\Crash.txt", "Off"));
    EXPECT_EQ(install.Read("Crash.txt"), "Off");
}

// A folder where the file should go and a file where a folder should be both fail on the host;
// each is reported with the host path, and neither disturbs other files or leaves a temporary
// behind.
TEST_F(FileLayerTest, AFailedWriteKeepsTheOldFileAndSaysWhere) {
    player.Write("userdata.txt", "old game");
    fs::create_directories(player.path() / "Blocked");  // a folder where a file should go
    EXPECT_FALSE(Files().WriteFile("\\Blocked", "x"));
    EXPECT_TRUE(DiagnosedAbout((player.path() / "Blocked").string()));

    player.Write("Stuff", "a file where a folder should be");
    EXPECT_FALSE(Files().WriteFile("\\Stuff\\inner.txt", "x"));
    EXPECT_TRUE(DiagnosedAbout("Stuff"));

    EXPECT_EQ(player.Read("userdata.txt"), "old game");
    // Temporary names start with .quibbo-tmp-, as the listing test shows, and none may remain in
    // the player's root.
    for (const auto& entry : fs::directory_iterator(player.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".quibbo-tmp-"), std::string::npos);
    }
}

// EXPECT_EXIT runs the block in a child process; the hook ends the child with _Exit just before
// the rename, as a crash would, without destructors, and the parent then finds the old bytes
// whole.
TEST_F(FileLayerTest, AWriteStoppedBeforeItsRenameLeavesTheOldFileWhole) {
    player.Write("userdata.txt", "old game\r\n");
    const std::string target = (player.path() / "userdata.txt").string();
    EXPECT_EXIT(
        {
            SetBeforeRenameHookForTesting([](const fs::path&) { std::_Exit(3); });
            Files().WriteFile("\\userdata.txt", std::string(1 << 20, 'n'));
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(player.Read("userdata.txt"), "old game\r\n");
    UseLayer();
    // A new layer lists only userdata.txt, so whatever temporary the dead child left is hidden
    // from listings.
    EXPECT_EQ(Names(Files().ListFiles("\\")), std::vector<std::string>{"userdata.txt"});
}

// The listener receives each finished write as a path relative to the player's folder, with
// slashes and the case as written; the text stream counts when it is destroyed at the end of its
// statement.
TEST_F(FileLayerTest, TheWriteListenerHearsPlayerRelativePaths) {
    std::vector<std::string> written;
    Files().SetWriteListener([&](const std::string& path) { written.push_back(path); });
    Files().WriteFile("\\Info\\Canvas\\picture.bmp", "BM");
    Files().CreateTextFile("\\userdata.txt")->WriteLine("x");
    EXPECT_EQ(written, (std::vector<std::string>{"Info/Canvas/picture.bmp", "userdata.txt"}));
}

// A host path is taken as it is, without the folding applied to content paths, so me.jpg does not
// find Me.jpg.
TEST_F(FileLayerTest, HostPathsAreUsedAsTheyAre) {
    const auto photo = player.Write("Photos/Me.jpg", "jpeg");
    EXPECT_TRUE(Files().FileExists(photo.string()));
    EXPECT_EQ(Files().ReadFile(photo.string()), "jpeg");
    EXPECT_FALSE(Files().FileExists((player.path() / "Photos" / "me.jpg").string()));
}

// DefaultPlayerFolder joins quibbo and the install folder's last name, which a trailing slash does
// not change, under XDG_DATA_HOME. A relative XDG_DATA_HOME falls back to HOME/.local/share. Both
// variables are process-wide, so they are saved first and restored at the end.
TEST(FileLayerDefaults, PlayerFolderFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(FileLayer::DefaultPlayerFolder("/opt/games/zarnok/"), "/data/home/quibbo/zarnok");
    setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as the convention says
    setenv("HOME", "/home/kid", 1);
    EXPECT_EQ(FileLayer::DefaultPlayerFolder("/opt/games/zarnok"),
              "/home/kid/.local/share/quibbo/zarnok");
    setenv("HOME", savedHome.c_str(), 1);
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
}  // namespace quibbo
