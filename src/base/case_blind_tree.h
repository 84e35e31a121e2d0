#pragma once
// A folder tree on a case-sensitive file system, looked up the way content
// names its files: each path component matches without regard to case (an
// exact match wins). Folder listings are cached; the owner reports its own
// writes and deletions so the cache stays right.

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quibbo {

using PathParts = std::vector<std::string>;

class CaseBlindTree {
public:
    enum class Kind { File, Folder };
    struct Entry {
        std::string name;
        Kind kind;
    };

    explicit CaseBlindTree(std::filesystem::path root);

    const std::filesystem::path& root() const { return m_root; }

    // The host path of an existing entry of that kind.
    std::optional<std::filesystem::path> Find(const PathParts& parts, Kind kind);
    // The entries of a folder, sorted without regard to case; empty when there is no such folder.
    std::vector<Entry> List(const PathParts& folder);

    // Makes every folder on the way to the file exist (reusing folders whose
    // names differ only in case, else naming them as `spelling` does) and gives
    // the host path the file should be written at.
    std::optional<std::filesystem::path> PrepareFile(const PathParts& parts,
                                                     const PathParts& spelling);

    void NoteFileWritten(const std::filesystem::path& host);
    void NoteFileRemoved(const std::filesystem::path& host);

private:
    using Listing = std::vector<Entry>;

    const Listing& ListingOf(const std::filesystem::path& hostFolder);
    const Entry* Match(const Listing& listing, const std::string& name, Kind kind) const;
    std::optional<std::filesystem::path> FindFolder(const PathParts& parts, std::size_t count);

    std::filesystem::path m_root;
    std::unordered_map<std::string, Listing> m_listings;  // by host folder path
};

}  // namespace quibbo
