/*
 * Maps engine paths onto two case-blind folder trees, the player's folder laid over the install
 * folder, and routes every read, write, delete, copy and listing through that mapping. Locate
 * turns a path string into a Location (content components, a host path, or invalid), and Find
 * resolves it: the player's tree first, then the install tree unless the file is marked deleted.
 * Content writes go to the player's tree atomically and clear any deletion mark. Deleting a file
 * the install tree still holds adds a mark; the marks are loaded once at construction and
 * rewritten to a hidden file on each change.
 */
#include "base/file_layer.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "base/atomic_file.h"
#include "base/diagnostics.h"
#include "base/vb_text.h"

namespace quibbo {

namespace fs = std::filesystem;

namespace {

// In the player's folder: the content paths deleted there that the install
// folder still has, one a line.
constexpr std::string_view kDeletionsFile = ".quibbo-deleted.txt";

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The separator goes only between parts, so {"Info","x.txt"} with '\\' gives "Info\x.txt" and an
// empty list gives "".
std::string JoinParts(const PathParts& parts, char separator) {
    std::string joined;
    for (const auto& part : parts) {
        if (!joined.empty()) {
            joined += separator;
        }
        joined += part;
    }
    return joined;
}

// Both slashes count because content paths use backslashes but may follow m_appPath with a forward
// slash.
bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// Bookkeeping names kept out of listings: anything with the temporary-file prefix, and the
// deletions file matched without regard to case.
bool IsHidden(const std::string& name) {
    return name.starts_with(kTemporaryFilePrefix) || EqualsNoCase(name, kDeletionsFile);
}

// Binary mode so line ends and any byte-order mark arrive unchanged; open and read failures are
// reported and give nothing.
std::optional<std::string> ReadHostFile(const fs::path& host) {
    std::ifstream in(host, std::ios::binary);
    if (!in) {
        ReportProblem("cannot open " + host.string() + " for reading");
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        ReportProblem("cannot read " + host.string());
        return std::nullopt;
    }
    return std::move(bytes).str();
}

}  // namespace

// Content uses parts, Host uses host; Invalid is the default and is what Locate leaves for a path
// it refuses.
struct FileLayer::Location {
    enum class Root { Content, Host, Invalid };
    Root root = Root::Invalid;
    PathParts parts;  // content: the components as written
    fs::path host;    // host: the path itself

    // The key of m_deleted: components joined with backslashes, then folded, so "\INFO\X.txt" and
    // "info\x.txt" share one key.
    std::string Folded() const { return FoldCase(JoinParts(parts, '\\')); }
};

// Both folders are made absolute and normalized so comparisons and lexically_relative work on like
// forms. The plain path comparison covers the case where equivalent reports an error, such as for
// folders not yet created. When the folders are one, a single tree serves both and no deletion
// marks are loaded.
FileLayer::FileLayer(fs::path installFolder, fs::path playerFolder)
    : m_installFolder(fs::absolute(installFolder).lexically_normal()),
      m_playerFolder(fs::absolute(playerFolder).lexically_normal()) {
    m_appPath = m_installFolder.string();
    // Trailing slashes go, but a lone "/" is kept by the size check.
    while (m_appPath.size() > 1 && m_appPath.back() == '/') {
        m_appPath.pop_back();
    }
    m_install = std::make_unique<CaseBlindTree>(m_installFolder);
    std::error_code error;
    if (fs::equivalent(m_installFolder, m_playerFolder, error) ||
        m_installFolder == m_playerFolder) {
        m_player = m_install.get();
    } else {
        m_separatePlayer = std::make_unique<CaseBlindTree>(m_playerFolder);
        m_player = m_separatePlayer.get();
        LoadDeletions();
    }
}

FileLayer::~FileLayer() = default;

// The title is the install folder's last component; after normalization a trailing slash leaves an
// empty filename, so the parent is taken, and "title" is used at the root. XDG_DATA_HOME counts
// only when absolute, HOME only when non-empty; with neither, the install folder is returned and
// nothing is overlaid. Example: "/games/Zoo/" with HOME=/home/p gives
// /home/p/.local/share/quibbo/Zoo.
fs::path FileLayer::DefaultPlayerFolder(const fs::path& installFolder) {
    fs::path folder = fs::absolute(installFolder).lexically_normal();
    if (folder.filename().empty()) {
        folder = folder.parent_path();  // it was written with a trailing slash
    }
    const std::string title = folder.filename().empty() ? "title" : folder.filename().string();
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        return fs::path(data) / "quibbo" / title;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / "quibbo" / title;
    }
    return installFolder;
}

// A path is content when it starts with m_appPath followed by its end or a separator; the
// separator check keeps "/games/Zoo2" from matching "/games/Zoo". Any other path starting with '/'
// is a host path used as given; everything else is content relative to the install folder.
FileLayer::Location FileLayer::Locate(std::string_view path) const {
    Location location;
    std::string_view rest = path;
    if (path.starts_with(m_appPath) &&
        (path.size() == m_appPath.size() || IsSeparator(path[m_appPath.size()]))) {
        rest = path.substr(m_appPath.size());
    } else if (path.starts_with('/')) {
        location.root = Location::Root::Host;
        location.host = fs::path(path);
        return location;
    }
    std::size_t start = 0;
    // Running while start <= size visits the final empty piece too; empty and "." pieces are
    // dropped, so "\Info\\.\x.txt" gives {"Info","x.txt"}.
    while (start <= rest.size()) {
        std::size_t end = start;
        while (end < rest.size() && !IsSeparator(rest[end])) {
            ++end;
        }
        const std::string_view part = rest.substr(start, end - start);
        // Reported once per path; the Location stays Invalid, so every operation on it finds
        // nothing or refuses.
        if (part == "..") {
            ReportProblemOnce("outside " + std::string(path),
                              "the path " + std::string(path) +
                                  " leaves the title's folder; it is not used");
            return location;
        }
        if (!part.empty() && part != ".") {
            location.parts.emplace_back(part);
        }
        start = end + 1;
    }
    location.root = Location::Root::Content;
    return location;
}

std::optional<fs::path> FileLayer::Find(const Location& location, CaseBlindTree::Kind kind) {
    switch (location.root) {
        case Location::Root::Invalid:
            return std::nullopt;
        case Location::Root::Host: {
            std::error_code error;
            // Both checks share one error_code, and a failing check counts as false; the existing
            // entry must also be of the kind asked for.
            const bool folder = fs::is_directory(location.host, error);
            const bool exists = fs::exists(location.host, error);
            if (exists && folder == (kind == CaseBlindTree::Kind::Folder)) {
                return location.host;
            }
            return std::nullopt;
        }
        case Location::Root::Content:
            break;
    }
    if (auto found = m_player->Find(location.parts, kind)) {
        return found;
    }
    // Without an overlay the player tree was the install tree, so there is nowhere else to look.
    // Deletion marks hide only files; install folders stay visible.
    if (!IsOverlaid() || (kind == CaseBlindTree::Kind::File && IsDeleted(location))) {
        return std::nullopt;
    }
    return m_install->Find(location.parts, kind);
}

bool FileLayer::FileExists(std::string_view path) {
    return Find(Locate(path), CaseBlindTree::Kind::File).has_value();
}

bool FileLayer::FolderExists(std::string_view path) {
    return Find(Locate(path), CaseBlindTree::Kind::Folder).has_value();
}

std::optional<std::string> FileLayer::ReadFile(std::string_view path) {
    const auto host = Find(Locate(path), CaseBlindTree::Kind::File);
    if (!host) {
        return std::nullopt;
    }
    return ReadHostFile(*host);
}

// Host paths are written in place without touching the trees or the deletion marks.
bool FileLayer::WriteFile(std::string_view path, std::string_view bytes) {
    const Location location = Locate(path);
    if (location.root == Location::Root::Host) {
        if (!WriteFileAtomically(location.host, bytes)) {
            return false;
        }
        NotifyWritten(location.host);
        return true;
    }
    // A content path with no components names the title's folder itself, which cannot be a file.
    if (location.root == Location::Root::Invalid || location.parts.empty()) {
        ReportProblem("cannot write " + std::string(path) + ": not a file path");
        return false;
    }
    const auto host = m_player->PrepareFile(location.parts, location.parts);
    if (!host || !WriteFileAtomically(*host, bytes)) {
        return false;
    }
    // The tree learns of the new file so later case-blind lookups see it, and a written file is no
    // longer deleted, so any mark on it is dropped.
    m_player->NoteFileWritten(*host);
    MarkDeleted(location, false);
    NotifyWritten(*host);
    return true;
}

// For content, only the player tree's copy is removed; an install copy is hidden by a deletion
// mark instead. remove returning false with no error means the file was already gone, which is not
// a failure. The result is rechecked through FileExists, so it is true whenever no copy is
// visible, including for a file that never existed.
bool FileLayer::DeleteFile(std::string_view path) {
    const Location location = Locate(path);
    std::optional<fs::path> host;
    if (location.root == Location::Root::Host) {
        host = Find(location, CaseBlindTree::Kind::File);
    } else if (location.root == Location::Root::Content) {
        host = m_player->Find(location.parts, CaseBlindTree::Kind::File);
    }
    if (host) {
        std::error_code error;
        if (!fs::remove(*host, error) && error) {
            ReportProblem("cannot delete " + host->string() + ": " + error.message());
            return false;
        }
        if (location.root == Location::Root::Content) {
            m_player->NoteFileRemoved(*host);
        }
    }
    if (location.root == Location::Root::Content && IsOverlaid() &&
        m_install->Find(location.parts, CaseBlindTree::Kind::File)) {
        MarkDeleted(location, true);
    }
    return !FileExists(path);
}

// Goes through ReadFile and WriteFile, so the source may come from either tree and the copy lands
// in the player's folder (or at a host path), written atomically.
bool FileLayer::CopyFile(std::string_view from, std::string_view to) {
    const auto bytes = ReadFile(from);
    if (!bytes) {
        ReportProblem("cannot copy " + DisplayPath(from) + ": there is no such file");
        return false;
    }
    return WriteFile(to, *bytes);
}

// The case-blind map keeps the first spelling it is given; the player tree is walked first, so its
// spelling wins and each name appears once, sorted without regard to case.
std::vector<FolderEntry> FileLayer::ListFiles(std::string_view folder) {
    const Location location = Locate(folder);
    std::map<std::string, std::string, LessNoCase> names;  // the player's folder wins
    if (location.root == Location::Root::Host) {
        std::error_code error;
        // Host folders list every non-folder entry; an iterator error ends the listing without a
        // report.
        for (fs::directory_iterator it(location.host, error), end; !error && it != end;
             it.increment(error)) {
            if (!it->is_directory(error)) {
                names.emplace(it->path().filename().string(), "");
            }
        }
    } else if (location.root == Location::Root::Content) {
        for (CaseBlindTree* tree : {m_player, m_install.get()}) {
            for (const auto& entry : tree->List(location.parts)) {
                if (entry.kind != CaseBlindTree::Kind::File || IsHidden(entry.name)) {
                    continue;
                }
                Location file = location;
                file.parts.push_back(entry.name);
                if (tree == m_install.get() && IsOverlaid() && IsDeleted(file)) {
                    continue;
                }
                names.emplace(entry.name, "");
            }
        }
    }
    // A separator is added unless the folder already ends with one: backslash for content, '/' for
    // host. "\Info" gives "\Info\x.txt"; an empty folder gives the bare name.
    std::string prefix(folder);
    if (!prefix.empty() && !IsSeparator(prefix.back())) {
        prefix += location.root == Location::Root::Host ? '/' : '\\';
    }
    std::vector<FolderEntry> entries;
    for (const auto& [name, unused] : names) {
        entries.push_back({name, prefix + name});
    }
    return entries;
}

// A missing file is refused unless create is set. The read listener sees the bytes before the
// byte-order mark is stripped. Writing starts empty, appending starts from the current bytes; the
// stream is given a callback through WriteFile on the captured path, so its output follows the
// same overlay and atomic replacement.
std::optional<TextStream> FileLayer::OpenTextFile(std::string_view path, IOMode mode,
                                                  bool create) {
    std::optional<std::string> content = ReadFile(path);
    if (!content && !create) {
        ReportProblem("cannot open " + DisplayPath(path) + ": there is no such file");
        return std::nullopt;
    }
    if (mode == IOMode::ForReading) {
        // Reading with create writes an empty file first, so the file exists afterwards.
        if (!content && !WriteFile(path, "")) {
            return std::nullopt;
        }
        std::string text = content.value_or("");
        if (m_readListener) {
            m_readListener(DisplayPath(path), text);
        }
        if (text.starts_with(kUtf8ByteOrderMark)) {
            text.erase(0, kUtf8ByteOrderMark.size());
            ReportContentWarning(DisplayPath(path), 1,
                                 "the file starts with a UTF-8 byte-order mark, which the game "
                                 "skips; save it as plain 8-bit text");
        }
        return TextStream::ForReading(DisplayPath(path), std::move(text));
    }
    std::string start = mode == IOMode::ForAppending ? content.value_or("") : std::string();
    return TextStream::ForWriting(
        DisplayPath(path), std::move(start),
        [this, target = std::string(path)](std::string_view bytes) {
            return WriteFile(target, bytes);
        });
}

std::optional<TextStream> FileLayer::CreateTextFile(std::string_view path) {
    return OpenTextFile(path, IOMode::ForWriting, true);
}

std::optional<fs::path> FileLayer::HostPathForReading(std::string_view path) {
    return Find(Locate(path), CaseBlindTree::Kind::File);
}

// Content paths become m_appPath, '/', and the components as written joined by '/', so
// "\Info\x.txt" shows as "/games/Zoo/Info/x.txt"; host and invalid paths come back unchanged.
std::string FileLayer::DisplayPath(std::string_view path) const {
    const Location location = Locate(path);
    if (location.root != Location::Root::Content) {
        return std::string(path);
    }
    return m_appPath + "/" + JoinParts(location.parts, '/');
}

bool FileLayer::IsDeleted(const Location& location) const {
    return m_deleted.count(location.Folded()) != 0;
}

// Only overlays keep marks. The file is rewritten only when the set changed, so re-marking or
// clearing an unmarked path costs no write. The whole set is written sorted, one path per line
// with CRLF ends.
void FileLayer::MarkDeleted(const Location& location, bool deleted) {
    if (!IsOverlaid()) {
        return;
    }
    const std::string key = location.Folded();
    const bool changed = deleted ? m_deleted.insert(key).second : m_deleted.erase(key) > 0;
    if (!changed) {
        return;
    }
    std::string lines;
    for (const auto& entry : m_deleted) {
        lines += entry + "\r\n";
    }
    const auto host = m_player->PrepareFile({std::string(kDeletionsFile)},
                                            {std::string(kDeletionsFile)});
    if (host && WriteFileAtomically(*host, lines)) {
        m_player->NoteFileWritten(*host);
    }
}

// A missing or unreadable file leaves the set empty. Each line is folded before insertion, so a
// line whose case differs still matches Folded keys.
void FileLayer::LoadDeletions() {
    const auto host = m_player->Find({std::string(kDeletionsFile)}, CaseBlindTree::Kind::File);
    if (!host) {
        return;
    }
    const auto bytes = ReadHostFile(*host);
    if (!bytes) {
        return;
    }
    TextStream lines = TextStream::ForReading(host->string(), *bytes);
    while (!lines.AtEndOfStream()) {
        std::string line = lines.ReadLine();
        if (!line.empty()) {
            m_deleted.insert(FoldCase(line));
        }
    }
}

// Paths inside the player's folder are reported relative to it; an empty relative path or one
// starting with ".." means outside, and the full path is given. Player folder /p and file
// /p/Info/x.txt give "Info/x.txt".
void FileLayer::NotifyWritten(const fs::path& host) {
    if (!m_writeListener) {
        return;
    }
    const fs::path relative = host.lexically_relative(m_playerFolder);
    const bool inside = !relative.empty() && *relative.begin() != "..";
    m_writeListener(inside ? relative.generic_string() : host.generic_string());
}

namespace {

// A function-local static: created on first use, kept until exit.
std::unique_ptr<FileLayer>& InstalledLayer() {
    static std::unique_ptr<FileLayer> layer;
    return layer;
}

}  // namespace

// Until InstallFileLayer runs, the first call builds a layer with the current folder as both
// folders, so nothing is overlaid.
FileLayer& Files() {
    auto& layer = InstalledLayer();
    if (!layer) {
        layer = std::make_unique<FileLayer>(fs::current_path(), fs::current_path());
    }
    return *layer;
}

// The previous layer is destroyed, so references from earlier Files() calls must not be kept
// across this call; installing null makes the next Files() build a default one.
void InstallFileLayer(std::unique_ptr<FileLayer> layer) {
    InstalledLayer() = std::move(layer);
}

}  // namespace quibbo
