/*
 * Turns the engine's diagnostic lines and message boxes, and the checker's own problems, into
 * findings placed at a file and line relative to the title folder. A path is first cut behind the
 * install-folder path (InsideTitle). It is then split into components and rejoined, with forward
 * slashes for the report or with leading backslashes as the title writes it. A complaint with no
 * path of its own goes to the engine's current reading place, else to the context from SetContext,
 * so that context must be set before loading what it should cover. Report sorts and de-duplicates
 * a copy, leaving the collected list as it was.
 */
#include "checker/content_checker_findings.h"

#include <algorithm>
#include <cctype>

#include "base/diagnostics.h"
#include "base/vb_text.h"
#include "content/reading_place.h"

namespace quibbo {
namespace {

// Stripped only from the very start of a diagnostic line, before the path is looked for.
constexpr std::string_view kDiagnosticPrefix = "quibbo: ";
// A message box reading File, a path, then not found becomes a missing-file finding; any other box
// is quoted whole.
constexpr std::string_view kNotFoundStart = "File ";
constexpr std::string_view kNotFoundEnd = " not found";

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// A path inside text runs until a space or a quote, so a path holding a space is cut at it.
bool EndsPathToken(char c) {
    return c == ' ' || c == '"' || c == '\'';
}

// The path's components, empty ones (doubled separators) left out.
std::vector<std::string_view> Components(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) {
            ++end;
        }
        if (end > start) {
            parts.push_back(path.substr(start, end - start));
        }
        // Steps past the separator itself: for "a\\b/" runs start at 0, 2 and 3, the empty run at
        // 2 is dropped, and the parts are "a" and "b".
        start = end + 1;
    }
    return parts;
}

// "LINE: " at the start of the text: the number, and the text after it.
std::pair<int, std::string_view> LeadingLineNumber(std::string_view text) {
    // Digits build the number left to right, capped at 1,000,000,000.
    int number = 0;
    std::size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) {
        number = std::min(number * 10 + (text[digits] - '0'), 1'000'000'000);
        ++digits;
    }
    if (digits == 0 || digits >= text.size() || text[digits] != ':') {
        return {0, text};
    }
    return {number, text.substr(digits + 1)};
}

}  // namespace

std::string Finding::Text() const {
    std::string text = place.file;
    if (place.line > 0) {
        text += ':' + std::to_string(place.line);
    }
    text += severity == Severity::Warning ? ": warning: " : ": error: ";
    return text + message;
}

CheckerFindings::CheckerFindings(std::string appPath) : m_appPath(std::move(appPath)) {}

std::optional<std::string_view> CheckerFindings::InsideTitle(std::string_view path) const {
    // The prefix test ignores case; with no install path, no path counts as inside the title.
    if (m_appPath.empty() || !StartsWithNoCase(path, m_appPath)) {
        return std::nullopt;
    }
    // A content path stitched on without its leading backslash still names the title's file.
    return path.substr(m_appPath.size());
}

std::string CheckerFindings::Relative(std::string_view path) const {
    std::string relative;
    // A path outside the install folder is only normalised: with m_appPath "C:\Game",
    // "C:\Game\Info\\x.txt" gives "Info/x.txt".
    for (const std::string_view part : Components(InsideTitle(path).value_or(path))) {
        if (!relative.empty()) {
            relative += '/';
        }
        relative += part;
    }
    return relative;
}

std::string CheckerFindings::TitlePath(std::string_view path) const {
    std::string title;
    // Each component gets a leading backslash, so "Info/x.txt" becomes "\Info\x.txt"; a path with
    // no components gives an empty string.
    for (const std::string_view part : Components(InsideTitle(path).value_or(path))) {
        title += '\\';
        title += part;
    }
    return title;
}

ContentPlace CheckerFindings::Place(std::string_view path, int line) const {
    return {Relative(path), line};
}

std::string CheckerFindings::TitlePathsInText(std::string_view text) const {
    if (m_appPath.empty()) {
        return std::string(text);
    }
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        // Each occurrence of the install path, in any case, is rewritten up to the end of its
        // token; text between occurrences is copied unchanged.
        const std::size_t found = FindNoCase(text, m_appPath, at);
        if (found == kNotFound) {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, found - at));
        std::size_t end = found + m_appPath.size();
        while (end < text.size() && !EndsPathToken(text[end])) {
            ++end;
        }
        out += TitlePath(text.substr(found, end - found));
        at = end;
    }
    return out;
}

ContentPlace CheckerFindings::Unplaced() const {
    // The line the engine is reading wins over the checker's context.
    if (const auto reading = CurrentReadingPlace()) {
        return Place(reading->path, reading->line);
    }
    return m_context;
}

void CheckerFindings::TakeDiagnostic(std::string_view line) {
    if (line.starts_with(kDiagnosticPrefix)) {
        line.remove_prefix(kDiagnosticPrefix.size());
    }
    // "PATH:LINE: text" or "PATH: text", PATH inside the title folder.
    const std::size_t colon = InsideTitle(line) ? line.find(':', m_appPath.size()) : kNotFound;
    ContentPlace place;
    std::string_view text = line;
    if (colon != kNotFound) {
        // With no line number this yields 0 and the text after the colon, so "PATH: text" becomes
        // a whole-file finding.
        const auto [number, rest] = LeadingLineNumber(line.substr(colon + 1));
        place = Place(line.substr(0, colon), number);
        text = TrimSpaces(rest);
    } else {
        place = Unplaced();
    }
    Severity severity = Severity::Error;
    // Only text starting with kWarningMark becomes a warning, with the mark removed; everything
    // else stays an error.
    if (text.starts_with(kWarningMark)) {
        text.remove_prefix(kWarningMark.size());
        severity = Severity::Warning;
    }
    Add(std::move(place), TitlePathsInText(text), severity);
}

void CheckerFindings::TakeMessageBox(std::string_view text) {
    if (text.starts_with(kNotFoundStart) && text.ends_with(kNotFoundEnd) &&
        text.size() > kNotFoundStart.size() + kNotFoundEnd.size()) {
        const std::string_view path = text.substr(
            kNotFoundStart.size(), text.size() - kNotFoundStart.size() - kNotFoundEnd.size());
        Add(Unplaced(), "the file " + TitlePath(path) + " does not exist");
        return;
    }
    Add(Unplaced(), "loading this, the game shows the message \"" + TitlePathsInText(text) + "\"");
}

void CheckerFindings::Add(ContentPlace where, std::string message, Severity severity) {
    m_findings.push_back({std::move(where), severity, std::move(message)});
}

std::vector<Finding> CheckerFindings::Report() const {
    std::vector<Finding> findings = m_findings;
    // The defaulted comparison orders by file, line, severity, then message; unique drops only
    // findings equal in all four.
    std::sort(findings.begin(), findings.end());
    findings.erase(std::unique(findings.begin(), findings.end()), findings.end());
    return findings;
}

}  // namespace quibbo
