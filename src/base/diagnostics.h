#pragma once
// One place for the engine's run-time complaints about content, files and the
// platform: one clear line on standard error, and the game goes on.

#include <functional>
#include <string>
#include <string_view>

namespace quibbo {

// Writes "quibbo: TEXT" to standard error (or to the sink a test installed).
void ReportProblem(std::string_view text);

// As ReportProblem, but only the first time this key is reported in the run.
void ReportProblemOnce(std::string_view key, std::string_view text);

// "quibbo: PATH:LINE: TEXT", once per path, line and text.
void ReportContentProblem(std::string_view path, int line, std::string_view text);

// What marks a content problem the game copes with well, but that its maker
// most likely did not mean: "quibbo: PATH:LINE: warning: TEXT".
inline constexpr std::string_view kWarningMark = "warning: ";
void ReportContentWarning(std::string_view path, int line, std::string_view text);

using DiagnosticSink = std::function<void(const std::string& line)>;

// Replaces where diagnostics go; an empty sink restores standard error. Also
// forgets which keys were already reported.
void SetDiagnosticSink(DiagnosticSink sink);

// Is told the text of every diagnostic (without the "quibbo: " in front),
// wherever it goes; the replay harness traces them. An empty one stops it.
void SetDiagnosticListener(DiagnosticSink listener);

}  // namespace quibbo
