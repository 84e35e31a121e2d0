#include "checker/content_checker_findings.h"

#include <algorithm>
#include <cctype>

#include "base/vb_text.h"

namespace quibbo {
namespace {

constexpr std::string_view kDiagnosticPrefix = "quibbo: ";
constexpr std::string_view kPictureFault = "the picture ";
constexpr std::string_view kPictureFaultMiddle = " cannot be read: ";
constexpr std::string_view kNotFoundStart = "File ";
constexpr std::string_view kNotFoundEnd = " not found";

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

bool EndsPathToken(char c) {
    return c == ' ' || c == '"' || c == '\'';
}

}  // namespace

CheckerFindings::CheckerFindings(std::string appPath) : m_appPath(std::move(appPath)) {}

std::string CheckerFindings::Relative(std::string_view path) const {
    if (!m_appPath.empty() && StartsWithNoCase(path, m_appPath) &&
        (path.size() == m_appPath.size() || IsSeparator(path[m_appPath.size()]))) {
        path.remove_prefix(m_appPath.size());
    }
    std::string relative;
    for (const char c : path) {
        if (!IsSeparator(c)) {
            relative += c;
        } else if (!relative.empty() && relative.back() != '/') {
            relative += '/';
        }
    }
    return relative;
}

ContentPlace CheckerFindings::Place(std::string_view path, int line) const {
    return {Relative(path), line};
}

std::string CheckerFindings::Key(std::string_view path) const {
    return FoldCase(Relative(path));
}

std::string CheckerFindings::RelativeInText(std::string_view text) const {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t found = m_appPath.empty() ? kNotFound : FindNoCase(text, m_appPath, at);
        const std::size_t after = found == kNotFound ? kNotFound : found + m_appPath.size();
        if (after == kNotFound || after >= text.size() || !IsSeparator(text[after])) {
            const std::size_t upTo = found == kNotFound ? text.size() : after;
            out.append(text.substr(at, upTo - at));
            at = upTo;
            continue;
        }
        out.append(text.substr(at, found - at));
        std::size_t end = after;
        while (end < text.size() && !EndsPathToken(text[end])) {
            ++end;
        }
        out += Relative(text.substr(found, end - found));
        at = end;
    }
    return out;
}

void CheckerFindings::TakeDiagnostic(std::string_view line) {
    if (line.starts_with(kDiagnosticPrefix)) {
        line.remove_prefix(kDiagnosticPrefix.size());
    }
    // "PATH:LINE: text" or "PATH: text", PATH inside the title folder.
    const bool placed = !m_appPath.empty() && StartsWithNoCase(line, m_appPath) &&
                        line.size() > m_appPath.size() && IsSeparator(line[m_appPath.size()]);
    const std::size_t colon = placed ? line.find(':', m_appPath.size()) : kNotFound;
    if (colon != kNotFound) {
        std::string_view rest = line.substr(colon + 1);
        int number = 0;
        std::size_t digits = 0;
        while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) {
            number = std::min(number * 10 + (rest[digits] - '0'), 1'000'000'000);
            ++digits;
        }
        if (digits > 0 && digits < rest.size() && rest[digits] == ':') {
            rest.remove_prefix(digits + 1);
        } else {
            number = 0;
        }
        m_placed.push_back(
            {Place(line.substr(0, colon), number), RelativeInText(TrimSpaces(rest))});
        return;
    }
    if (line.starts_with(kPictureFault)) {
        const std::size_t middle = line.find(kPictureFaultMiddle);
        if (middle != kNotFound) {
            AddUnplaced(line.substr(kPictureFault.size(), middle - kPictureFault.size()),
                        RelativeInText(line));
            return;
        }
    }
    AddUnplaced({}, RelativeInText(line));
}

void CheckerFindings::TakeMessageBox(std::string_view text) {
    if (text.starts_with(kNotFoundStart) && text.ends_with(kNotFoundEnd) &&
        text.size() > kNotFoundStart.size() + kNotFoundEnd.size()) {
        const std::string_view path = text.substr(
            kNotFoundStart.size(), text.size() - kNotFoundStart.size() - kNotFoundEnd.size());
        AddUnplaced(path, "the file " + Relative(path) + " does not exist");
        return;
    }
    AddUnplaced({}, "loading this, the game shows the message \"" + RelativeInText(text) + "\"");
}

void CheckerFindings::AddUnplaced(std::string_view path, std::string message) {
    m_unplaced.push_back({path.empty() ? std::string() : Key(path), std::move(message), m_context});
}

void CheckerFindings::NoteMention(std::string_view contentPath, const ContentPlace& where) {
    m_mentions[Key(contentPath)].insert(where);
}

void CheckerFindings::Add(ContentPlace where, std::string message) {
    m_placed.push_back({std::move(where), std::move(message)});
}

std::vector<std::string> CheckerFindings::Report() const {
    std::vector<Problem> problems = m_placed;
    for (const Unplaced& item : m_unplaced) {
        const auto mentions = m_mentions.find(item.fileKey);
        if (item.fileKey.empty() || mentions == m_mentions.end()) {
            problems.push_back({item.context, item.message});
            continue;
        }
        for (const ContentPlace& place : mentions->second) {
            problems.push_back({place, item.message});
        }
    }
    std::sort(problems.begin(), problems.end());
    problems.erase(std::unique(problems.begin(), problems.end()), problems.end());

    std::vector<std::string> lines;
    for (const Problem& problem : problems) {
        std::string line = problem.place.file;
        if (problem.place.line > 0) {
            line += ':' + std::to_string(problem.place.line);
        }
        lines.push_back(line.empty() ? problem.message : line + ": " + problem.message);
    }
    return lines;
}

}  // namespace quibbo
