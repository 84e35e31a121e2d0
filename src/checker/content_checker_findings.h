#pragma once
// What the content checker has found: the engine's own complaints (its
// diagnostics and its message boxes) and the checker's, each tied to the file
// and line of the title it is about, with paths relative to the title folder.
//
// Some complaints name a file but no place (a file that is not there, a picture
// that does not decode); they go to every place the title names that file, or,
// when none is known, to the place the checker was loading from at the time.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quibbo {

struct ContentPlace {
    std::string file;  // relative to the title folder, with forward slashes
    int line = 0;      // from 1; 0 when the problem is about the file as a whole

    auto operator<=>(const ContentPlace&) const = default;
};

class CheckerFindings {
public:
    // `appPath`: the install folder as the engine writes it in front of content paths.
    explicit CheckerFindings(std::string appPath);

    // Where the engine is loading from on the checker's behalf.
    void SetContext(ContentPlace place) { m_context = std::move(place); }

    // One line the engine gave its diagnostic sink.
    void TakeDiagnostic(std::string_view line);
    // The text of a message box the engine showed.
    void TakeMessageBox(std::string_view text);

    // The title names this content path (resolved, "\Info\...") at this place.
    void NoteMention(std::string_view contentPath, const ContentPlace& where);
    // A problem the checker found itself.
    void Add(ContentPlace where, std::string message);

    // A content, full or display path with a line, as the report names it.
    ContentPlace Place(std::string_view path, int line = 0) const;
    // The path relative to the title folder, forward slashes, separators single.
    std::string Relative(std::string_view path) const;

    // Every problem as "file:line: message" (or "file: message"), sorted, no repeats.
    std::vector<std::string> Report() const;

private:
    struct Unplaced {
        std::string fileKey;  // the file the message is about, folded; may be empty
        std::string message;
        ContentPlace context;
    };
    struct Problem {
        ContentPlace place;
        std::string message;
        auto operator<=>(const Problem&) const = default;
    };

    // The text with every install-folder path in it made relative.
    std::string RelativeInText(std::string_view text) const;
    std::string Key(std::string_view path) const;
    void AddUnplaced(std::string_view path, std::string message);

    std::string m_appPath;
    ContentPlace m_context;
    std::vector<Problem> m_placed;
    std::vector<Unplaced> m_unplaced;
    std::map<std::string, std::set<ContentPlace>> m_mentions;  // by folded relative path
};

}  // namespace quibbo
