#pragma once
// What the content checker has found: the engine's own complaints (its
// diagnostics and its message boxes) and the checker's, each tied to the file
// and line of the title it is about.
//
// A complaint the engine makes without a place (a file that is not there, a
// word that means nothing) belongs to the line the engine was acting on at the
// time (content/reading_place.h), or, outside every file, to the place the
// checker was loading from.

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quibbo {

struct ContentPlace {
    std::string file;  // relative to the title folder, with forward slashes
    int line = 0;      // from 1; 0 when the problem is about the file as a whole

    auto operator<=>(const ContentPlace&) const = default;
};

enum class Severity {
    Error,    // the game does not do what the maker wrote
    Warning,  // the game copes, but the file was most likely not meant so
};

struct Finding {
    ContentPlace place;
    Severity severity = Severity::Error;
    std::string message;

    // By file, then line: the order editors list them in.
    auto operator<=>(const Finding&) const = default;

    // "file:line: error: message" (GNU style), or "file: error: message".
    std::string Text() const;
};

class CheckerFindings {
public:
    // `appPath`: the install folder as the engine writes it in front of content paths.
    explicit CheckerFindings(std::string appPath);

    // Where the engine is loading from on the checker's behalf, outside every file.
    void SetContext(ContentPlace place) { m_context = std::move(place); }

    // One line the engine gave its diagnostic sink.
    void TakeDiagnostic(std::string_view line);
    // The text of a message box the engine showed.
    void TakeMessageBox(std::string_view text);

    // A problem the checker found itself.
    void Add(ContentPlace where, std::string message, Severity severity = Severity::Error);

    // A content, full or display path with a line, as the report names it.
    ContentPlace Place(std::string_view path, int line = 0) const;
    // The path relative to the title folder, forward slashes, separators single.
    std::string Relative(std::string_view path) const;
    // The path as the title's own files write it: "\Info\Rooms\x.txt".
    std::string TitlePath(std::string_view path) const;

    // Every problem, sorted, without repeats.
    std::vector<Finding> Report() const;

private:
    // The text with every install-folder path in it written as the title writes it.
    std::string TitlePathsInText(std::string_view text) const;
    // Where a problem that came without a place belongs.
    ContentPlace Unplaced() const;
    // The part of `path` after the install folder's path; none when it is not behind it.
    std::optional<std::string_view> InsideTitle(std::string_view path) const;

    std::string m_appPath;
    ContentPlace m_context;
    std::vector<Finding> m_findings;
};

}  // namespace quibbo
