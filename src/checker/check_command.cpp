/*
 * Parses the arguments, runs CheckTitle on the single title folder, prints each finding and a
 * summary line, and turns the counts into the exit status.
 */
#include "checker/check_command.h"

#include <filesystem>
#include <ostream>

#include "checker/content_checker.h"

namespace quibbo {
namespace {

constexpr const char* kUsage = "usage: quibbo-check [--warnings-as-errors] TITLE_DIR\n";

// Counted(1, "error") gives "1 error", and Counted(0, "warning") gives "0 warnings".
std::string Counted(std::size_t count, const char* what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

}  // namespace

int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool warningsAreErrors = false;
    std::vector<std::string> folders;
    for (const std::string& arg : args) {
        if (arg == "--warnings-as-errors") {
            warningsAreErrors = true;
        } else if (arg.starts_with("-")) {
            err << "quibbo-check: unknown option " << arg << "\n" << kUsage;
            return 2;
        } else {
            folders.push_back(arg);
        }
    }
    if (folders.size() != 1) {
        err << kUsage;
        return 2;
    }
    std::error_code error;
    // The error_code overload keeps a missing or unreadable path from throwing; such a path reads
    // as not a folder.
    if (!std::filesystem::is_directory(folders[0], error)) {
        err << "quibbo-check: " << folders[0] << " is not a folder\n";
        return 2;
    }
    const TitleCheck check = CheckTitle(folders[0]);
    if (!check.readable) {
        err << "quibbo-check: " << folders[0]
            << " cannot be read as a title: it has no Info/screens.txt\n";
        return 2;
    }
    for (const Finding& finding : check.findings) {
        out << finding.Text() << '\n';
    }
    const std::size_t errors = check.Count(Severity::Error);
    const std::size_t warnings = check.Count(Severity::Warning);
    out << "quibbo-check: " << Counted(errors, "error") << ", " << Counted(warnings, "warning")
        << '\n';
    out.flush();
    // With 0 errors and 3 warnings the status is 0, or 1 under --warnings-as-errors.
    return errors > 0 || (warningsAreErrors && warnings > 0) ? 1 : 0;
}

}  // namespace quibbo
