// scripts/check-layers.sh on a scratch copy of src/ with one wrong include added.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace quibbo {
namespace {

namespace fs = std::filesystem;

// The script's exit code, or -1 when it did not exit normally, with stdout and stderr together in
// one string.
struct ScriptRun {
    int status;
    std::string output;
};

ScriptRun RunCheckLayers(const fs::path& root) {
    // The root is wrapped in single quotes so a scratch path containing spaces stays one argument;
    // "2>&1" folds errors into the captured output.
    const std::string command =
        std::string(QUIBBO_SOURCE_DIR) + "/scripts/check-layers.sh '" + root.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ScriptRun run{-1, {}};
    std::array<char, 512> buffer;
    // fgets reads at most 511 characters per call, so long lines arrive in pieces that concatenate
    // back unchanged.
    while (std::fgets(buffer.data(), buffer.size(), pipe)) {
        run.output += buffer.data();
    }
    const int status = ::pclose(pipe);
    // WEXITSTATUS is only meaningful when WIFEXITED holds, so a script killed by a signal reports
    // -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class CheckLayers : public ::testing::Test {
protected:
    void SetUp() override {
        // A full copy of the sources lets each case add a bad file without touching the real tree.
        fs::copy(fs::path(QUIBBO_SOURCE_DIR) / "src", scratch.path() / "src",
                 fs::copy_options::recursive);
    }
    testing::TempFolder scratch;
};

// A clean tree must give exit status 0 and print nothing at all.
TEST_F(CheckLayers, TheEnginePasses) {
    const ScriptRun run = RunCheckLayers(scratch.path());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");
}

TEST_F(CheckLayers, AWrongIncludeIsNamedByFileAndLine) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    // Each case adds one file and names the message expected, with file and line; the last adds a
    // folder the layer table lacks.
    const Case cases[] = {
        {"src/base/upward.h", "#pragma once\n#include \"flow/game_logic_layer.h\"\n",
         "src/base/upward.h:2: base/ may not include flow/"},
        {"src/canvas/sideways.cpp", "// one floor\n\n#include \"puzzle/puzzle_object.h\"\n",
         "src/canvas/sideways.cpp:3: canvas/ may not include puzzle/"},
        {"src/object/windowing.cpp", "#include <QWidget>\n",
         "src/object/windowing.cpp:1: object/ may not include Qt, FFmpeg or OpenAL headers"},
        {"src/render/decoding.cpp", "#include <libavcodec/avcodec.h>\n",
         "src/render/decoding.cpp:1: render/ may not include Qt, FFmpeg or OpenAL headers"},
        {"src/gadgets/new.h", "#pragma once\n",
         "src/gadgets/: no row in the layer table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The file is removed at the end of each pass, so each run sees only that case's bad file.
        scratch.Write(c.file, c.text);
        const ScriptRun run = RunCheckLayers(scratch.path());
        // Status 1 marks a violation; 0 would mean the bad include went unnoticed.
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
        fs::remove(scratch.path() / c.file);
    }
}

}  // namespace
}  // namespace quibbo
