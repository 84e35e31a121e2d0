#pragma once
// Every file the engine touches goes through here.
//
// Content paths are Windows-style and relative to the title's install folder
// ("\Info\Rooms\x.txt", optionally behind the install folder's own path, which
// is what g_strAppPath holds); each component is found without regard to case.
// The install folder may be read-only: everything the engine writes goes to the
// player's folder, which reads look in first. A file deleted there stays
// deleted even when the install folder has one. Every write is atomic.
//
// Paths starting with "/" outside the install folder are the host's own (a
// photo the player picked) and are used as they are.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/case_blind_tree.h"
#include "base/text_stream.h"

namespace quibbo {

struct FolderEntry {
    std::string name;  // with extension, without folder
    std::string path;  // the folder path as given, a backslash, the name
};

class FileLayer {
public:
    // The player's folder may be the install folder itself.
    FileLayer(std::filesystem::path installFolder, std::filesystem::path playerFolder);
    ~FileLayer();

    // $XDG_DATA_HOME/quibbo/<install folder name>, or ~/.local/share/quibbo/<name>.
    static std::filesystem::path DefaultPlayerFolder(const std::filesystem::path& installFolder);

    // The install folder as the engine writes it in front of content paths.
    const std::string& AppPath() const { return m_appPath; }
    const std::filesystem::path& installFolder() const { return m_installFolder; }
    const std::filesystem::path& playerFolder() const { return m_playerFolder; }

    bool FileExists(std::string_view path);
    bool FolderExists(std::string_view path);
    // The whole file as bytes; nothing when it does not exist (or cannot be read,
    // which is reported).
    std::optional<std::string> ReadFile(std::string_view path);
    // Replaces the file atomically; false (reported) when it could not be written.
    bool WriteFile(std::string_view path, std::string_view bytes);
    // True when the file is gone afterwards.
    bool DeleteFile(std::string_view path);
    bool CopyFile(std::string_view from, std::string_view to);
    // Each file of the folder once, sorted by name without regard to case.
    std::vector<FolderEntry> ListFiles(std::string_view folder);

    // A text file read starts after a UTF-8 byte-order mark (an editor's
    // addition, not content); the file is named in a warning.
    std::optional<TextStream> OpenTextFile(std::string_view path, IOMode mode, bool create);
    std::optional<TextStream> CreateTextFile(std::string_view path);

    // Where a reader would find the file on the host, for libraries that open paths themselves.
    std::optional<std::filesystem::path> HostPathForReading(std::string_view path);
    // The path as messages show it: the install folder's path with forward slashes.
    std::string DisplayPath(std::string_view path) const;

    // Told of every file written: its path relative to the player's folder (or
    // the host path), with forward slashes.
    void SetWriteListener(std::function<void(const std::string& path)> listener) {
        m_writeListener = std::move(listener);
    }

    // Told of every text file opened for reading: its path as messages show it
    // and its bytes as they are on disk (the content checker looks at how it was saved).
    using ReadListener = std::function<void(const std::string& path, std::string_view bytes)>;
    void SetReadListener(ReadListener listener) { m_readListener = std::move(listener); }

private:
    struct Location;

    Location Locate(std::string_view path) const;
    std::optional<std::filesystem::path> Find(const Location& location, CaseBlindTree::Kind kind);
    bool IsOverlaid() const { return m_player != m_install.get(); }
    bool IsDeleted(const Location& location) const;
    void MarkDeleted(const Location& location, bool deleted);
    void LoadDeletions();
    void NotifyWritten(const std::filesystem::path& host);

    std::string m_appPath;
    std::filesystem::path m_installFolder;
    std::filesystem::path m_playerFolder;
    std::unique_ptr<CaseBlindTree> m_install;
    std::unique_ptr<CaseBlindTree> m_separatePlayer;
    CaseBlindTree* m_player = nullptr;  // m_separatePlayer, or m_install when they are one folder
    std::set<std::string> m_deleted;    // folded content paths, "info\x.txt"
    std::function<void(const std::string&)> m_writeListener;
    ReadListener m_readListener;
};

// The program's file layer. Until one is installed, the current folder serves
// as both install and player folder.
FileLayer& Files();
void InstallFileLayer(std::unique_ptr<FileLayer> layer);

}  // namespace quibbo
