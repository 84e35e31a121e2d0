/*
 * Routes every problem report. ReportProblem hands the bare text to the listener, if one is set.
 * It then passes the text with a "quibbo: " prefix to the sink, or writes it to stderr with a
 * newline when no sink is set. ReportProblemOnce and ReportContentProblem keep a set of keys so
 * that each report is made only once. Setting a new sink clears that set.
 */
#include "base/diagnostics.h"

#include <cstdio>
#include <set>

namespace quibbo {
namespace {

DiagnosticSink& Sink() {
    static DiagnosticSink sink;
    return sink;
}

DiagnosticSink& Listener() {
    static DiagnosticSink listener;
    return listener;
}

std::set<std::string>& ReportedKeys() {
    static std::set<std::string> keys;
    return keys;
}

}  // namespace

void ReportProblem(std::string_view text) {
    if (Listener()) {
        Listener()(std::string(text));
    }
    std::string line = "quibbo: ";
    line += text;
    if (Sink()) {
        Sink()(line);
        return;
    }
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

void ReportProblemOnce(std::string_view key, std::string_view text) {
    if (ReportedKeys().emplace(key).second) {
        ReportProblem(text);
    }
}

void ReportContentProblem(std::string_view path, int line, std::string_view text) {
    std::string where(path);
    if (line > 0) {
        where += ':' + std::to_string(line);
    }
    where += ": ";
    where += text;
    // The whole text is the key, so the same problem at another line is reported again.
    ReportProblemOnce(where, where);
}

void SetDiagnosticListener(DiagnosticSink listener) {
    Listener() = std::move(listener);
}

void ReportContentWarning(std::string_view path, int line, std::string_view text) {
    std::string marked(kWarningMark);
    marked += text;
    ReportContentProblem(path, line, marked);
}

void SetDiagnosticSink(DiagnosticSink sink) {
    Sink() = std::move(sink);
    // Clearing the keys lets a new sink receive reports that were already made.
    ReportedKeys().clear();
}

}  // namespace quibbo
