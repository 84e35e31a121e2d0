/*
 * Implements CaseBlindTree. ListingOf reads a host folder once and caches its sorted entries under
 * the folder's path string. Match picks the entry of the wanted kind whose name equals the wanted
 * one without regard to case, preferring an exact spelling. Find walks from the root component by
 * component through these listings. PrepareFile walks the same way but creates missing folders and
 * adds them to the cache. Once a folder is cached, only NoteFileWritten and NoteFileRemoved change
 * its listing, so changes made outside the program are not seen.
 */
#include "base/case_blind_tree.h"

#include <algorithm>
#include <system_error>

#include "base/diagnostics.h"
#include "base/vb_text.h"

namespace quibbo {

namespace fs = std::filesystem;

namespace {

// Case-blind order, with names differing only in case in a fixed order.
void SortEntries(std::vector<CaseBlindTree::Entry>& entries) {
    // Names equal without regard to case fall back to byte order, so "A.txt" sorts before "a.txt"
    // and Match's first case-blind pick is always the same.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return LessNoCase{}(a.name, b.name) || (!LessNoCase{}(b.name, a.name) && a.name < b.name);
    });
}

}  // namespace

CaseBlindTree::CaseBlindTree(fs::path root) : m_root(std::move(root)) {}

const CaseBlindTree::Listing& CaseBlindTree::ListingOf(const fs::path& hostFolder) {
    const std::string key = hostFolder.string();
    if (auto it = m_listings.find(key); it != m_listings.end()) {
        return it->second;
    }
    Listing listing;
    std::error_code error;
    fs::directory_iterator it(hostFolder, error);
    // A missing folder, or a file in its place, gives an empty listing without any report.
    if (error && error != std::errc::no_such_file_or_directory &&
        error != std::errc::not_a_directory) {
        ReportProblemOnce("list " + key, "cannot read the folder " + key + ": " + error.message());
    }
    // An error during listing stops it, keeping the entries read so far.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code kindError;
        // An entry whose kind cannot be read counts as a file.
        const bool folder = it->is_directory(kindError);
        listing.push_back({it->path().filename().string(), folder ? Kind::Folder : Kind::File});
    }
    SortEntries(listing);
    // Empty and partial listings are cached too, so the disk is not read again for this folder.
    return m_listings.emplace(key, std::move(listing)).first->second;
}

const CaseBlindTree::Entry* CaseBlindTree::Match(const Listing& listing, const std::string& name,
                                                 Kind kind) const {
    const Entry* blind = nullptr;
    for (const Entry& entry : listing) {
        if (entry.kind != kind || !EqualsNoCase(entry.name, name)) {
            continue;
        }
        // An exact spelling wins at once. Otherwise the first case-blind match in sorted order is
        // kept.
        if (entry.name == name) {
            return &entry;
        }
        if (blind == nullptr) {
            blind = &entry;
        }
    }
    return blind;
}

std::optional<fs::path> CaseBlindTree::FindFolder(const PathParts& parts, std::size_t count) {
    fs::path host = m_root;
    for (std::size_t i = 0; i < count; ++i) {
        const Entry* entry = Match(ListingOf(host), parts[i], Kind::Folder);
        if (entry == nullptr) {
            return std::nullopt;
        }
        host /= entry->name;
    }
    return host;
}

std::optional<fs::path> CaseBlindTree::Find(const PathParts& parts, Kind kind) {
    if (parts.empty()) {
        // No parts names the root itself, which exists only as a folder.
        return kind == Kind::Folder ? std::optional<fs::path>(m_root) : std::nullopt;
    }
    // Every component but the last must be a folder.
    auto folder = FindFolder(parts, parts.size() - 1);
    if (!folder) {
        return std::nullopt;
    }
    const Entry* entry = Match(ListingOf(*folder), parts.back(), kind);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return *folder / entry->name;
}

std::vector<CaseBlindTree::Entry> CaseBlindTree::List(const PathParts& folder) {
    const auto host = Find(folder, Kind::Folder);
    return host ? ListingOf(*host) : Listing{};
}

std::optional<fs::path> CaseBlindTree::PrepareFile(const PathParts& parts,
                                                   const PathParts& spelling) {
    if (parts.empty()) {
        return std::nullopt;
    }
    fs::path host = m_root;
    std::error_code error;
    // The root is made if needed. A failure here surfaces later, when the first folder below
    // cannot be made.
    fs::create_directories(host, error);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const Entry* entry = Match(ListingOf(host), parts[i], Kind::Folder);
        if (entry != nullptr) {
            host /= entry->name;
            continue;
        }
        // A new folder takes the caller's spelling, so spelling must have an entry for each part.
        const fs::path created = host / spelling[i];
        // A false result with no error means the folder already exists, and the walk goes on into
        // it.
        if (!fs::create_directory(created, error) && error) {
            ReportProblem("cannot make the folder " + created.string() + ": " + error.message());
            return std::nullopt;
        }
        // The parent is already cached by the ListingOf call in this pass, so this only adds to
        // its listing.
        Listing& parent = m_listings[host.string()];
        parent.push_back({spelling[i], Kind::Folder});
        SortEntries(parent);
        // Caching the new folder as empty saves a disk read on the next pass.
        m_listings[created.string()];  // known to be empty
        host = created;
    }
    const Entry* file = Match(ListingOf(host), parts.back(), Kind::File);
    // An existing file is reused under its own spelling, so a write replaces it rather than adding
    // a second name that differs only in case.
    return host / (file != nullptr ? file->name : spelling.back());
}

void CaseBlindTree::NoteFileWritten(const fs::path& host) {
    const auto it = m_listings.find(host.parent_path().string());
    if (it == m_listings.end()) {
        return;  // not cached yet: the next look will read the disk
    }
    const std::string name = host.filename().string();
    const bool known = std::any_of(it->second.begin(), it->second.end(),
                                   [&](const Entry& e) { return e.name == name; });
    // Only an exact name counts, so a file differing only in case is added as a separate entry.
    if (!known) {
        it->second.push_back({name, Kind::File});
        SortEntries(it->second);
    }
}

void CaseBlindTree::NoteFileRemoved(const fs::path& host) {
    const auto it = m_listings.find(host.parent_path().string());
    if (it == m_listings.end()) {
        return;
    }
    const std::string name = host.filename().string();
    std::erase_if(it->second, [&](const Entry& e) { return e.name == name; });
}

}  // namespace quibbo
