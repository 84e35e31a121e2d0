/*
 * Runs the quibbo-replay program on a title with a script of input, then reads back its trace file
 * and its stderr output into a Played result. Play resolves the title against the source tree and
 * defers to PlayTitle, which writes the script into `work`, runs the program through the shell and
 * collects the trace, the errors and the status. Played's helpers compare trace events with each
 * line's leading time field removed.
 */
#pragma once
// Runs quibbo-replay as a program on a title, with a player's folder that
// lasts for the whole test, and reads back its trace.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace quibbo::testing {

struct Played {
    std::vector<std::string> trace;
    std::string errors;
    int status = 0;

    // The trace line without its time.
    static std::string Event(const std::string& line) { return line.substr(line.find(' ') + 1); }
    bool Has(const std::string& event) const { return Count(event) > 0; }
    // Counts lines whose event equals `event` exactly; each comparison adds 0 or 1.
    int Count(const std::string& event) const {
        int count = 0;
        for (const auto& line : trace) {
            count += Event(line) == event;
        }
        return count;
    }
    // An empty trace gives an empty string rather than failing.
    std::string Last() const { return trace.empty() ? "" : Event(trace.back()); }
};

class ReplayFixture : public ::testing::Test {
protected:
    // `title` is relative to the source tree.
    Played Play(const std::string& title, const std::string& script) {
        return PlayTitle(std::filesystem::path(QUIBBO_SOURCE_DIR) / title, script);
    }

    Played PlayTitle(const std::filesystem::path& title, const std::string& script) {
        const auto scriptFile = work.path() / "script.txt";
        std::ofstream(scriptFile) << script;
        const auto traceFile = work.path() / "trace.txt";
        const auto errorFile = work.path() / "errors.txt";
        // Stderr goes to errors.txt, so only the trace file and the error text reach the test.
        const std::string command = std::string(QUIBBO_BINARY_DIR) + "/quibbo-replay " +
                                    title.string() + " " + scriptFile.string() + " --trace " +
                                    traceFile.string() + " --data " + data.path().string() +
                                    " 2> " + errorFile.string();
        Played run;
        // The value std::system returns is kept without decoding.
        run.status = std::system(command.c_str());
        // If the program wrote no trace, the stream fails to open and `trace` stays empty.
        std::ifstream trace(traceFile);
        for (std::string line; std::getline(trace, line);) {
            run.trace.push_back(line);
        }
        std::stringstream errors;
        errors << std::ifstream(errorFile).rdbuf();
        run.errors = errors.str();
        return run;
    }

    // A path inside `work` that tests can pass to the program; Dump reads that file back.
    std::string DumpPath() const { return (work.path() / "dump.txt").string(); }
    std::string Dump() const { return work.Read("dump.txt"); }

    TempFolder work;
    // The player's folder given with --data; it lasts for the whole test, so successive plays
    // share it.
    TempFolder data;
};

}  // namespace quibbo::testing
