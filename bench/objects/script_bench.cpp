// Scripts: parsing many script files, and running one large script against
// many actions (the work every mouse action costs every object it passes).
// Instructions per action: run BM_ExecuteTwentyBranchScript under
// `valgrind --tool=callgrind --toggle-collect='*ExecuteForEveryAction*'` with
// `--benchmark_min_time=0.01` (one iteration) and divide by 10,000.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/file_layer.h"
#include "base/global_variables.h"
#include "object/game_object.h"
#include "platform/platform.h"
#include "script/script_state.h"

namespace quibbo {
namespace {

constexpr int kScriptFiles = 1000;
constexpr int kActions = 10000;

// A 50-line script: a block of two conditionals with branches, else and nesting.
std::vector<std::string> ScriptOfFiftyLines(int seed) {
    // The seed only changes names inside statements, so every file differs in text but has the
    // same shape.
    const std::string n = std::to_string(seed);
    std::vector<std::string> lines = {"begin", "mtp heard_<objectname>"};
    // Each of the two passes appends one conditional of five conditions and an else. It holds a
    // nested if inside its second branch and ends with its own endif.
    for (int c = 0; c < 2; ++c) {
        const std::string k = std::to_string(c);
        const std::vector<std::string> conditional = {
            "if action = *head" + k + "handmouseclick",
            "mtp toobj_doctor_runstate_ouch" + n,
            "change open" + k,
            "runsound creak" + n,
            "elseif action = *arm" + k + "handmouseclick",
            "mtp toobj_<objectname>_runstate_wave",
            "if action = armhand*",
            "mtp cs_" + n,
            "endif",
            "runstate wave" + k,
            "elseif action = *not",
            "change <currentrootstate>",
            "mtp totype_tool_hidetype_x",
            "elseif action = hand*",
            "mtp showobj_hint" + n,
            "runsound hover",
            "change <incrementstate>",
            "elseif action = nothing",
            "mtp toscreen_lab",
            "else",
            "mtp useraction_poke",
            "change default",
            "endif",
        };
        lines.insert(lines.end(), conditional.begin(), conditional.end());
    }
    lines.push_back("mtp done");
    lines.push_back("mtp more");
    lines.push_back("end");
    return lines;  // 50 lines
}

// 200 lines: a block holding one conditional of 20 branches (19 conditions and
// an else), each with eight statements.
std::vector<std::string> ScriptWithTwentyBranches() {
    // Beginning and header, then twenty branches of nine lines each and the endif make 183 lines.
    // The padding below brings this to 199, and end makes 200.
    std::vector<std::string> lines = {"begin", "mtp heard_<objectname>_<curractionstate>"};
    for (int b = 0; b < 20; ++b) {
        const std::string k = std::to_string(b);
        // Branch 0 opens with if, branches 1 to 18 are elseif and branch 19 is the else. Every
        // third elseif, b = 3, 6 and so on up to 18, tests a "regionK*" prefix. The others test
        // "*regionK" followed by handmouseclick.
        if (b == 0) {
            lines.push_back("if action = *region0handmouseclick");
        } else if (b < 19) {
            lines.push_back(
                "elseif action = " +
                std::string(b % 3 == 0 ? "region" + k + "*" : "*region" + k + "handmouseclick"));
        } else {
            lines.push_back("else");
        }
        for (const char* statement :
             {"mtp toobj_doctor_runstate_", "change state", "runsound sound", "mtp cs_",
              "mtp toobj_<objectname>_runscript_", "change <incrementstate>", "runstate run",
              "mtp totype_tool_showobj_"}) {
            // Each statement ends in its branch number, as in "change state7".
            lines.push_back(statement + k);
        }
    }
    lines.push_back("endif");
    while (lines.size() < 199) {
        lines.push_back("mtp after");
    }
    lines.push_back("end");
    return lines;
}

std::vector<std::string> Actions() {
    const char* tools[] = {"hand", "scalpel", "feather", "light"};
    const char* moves[] = {"mouseclick", "mouseover", "mousedrag", "mouseclicknot"};
    std::vector<std::string> actions;
    for (int i = 0; i < kActions; ++i) {
        // Action i uses region i % 25, tool i % 4 and move (i / 4) % 4. Action 6 is
        // "region6feathermouseover".
        actions.push_back("region" + std::to_string(i % 25) + tools[i % 4] + moves[(i / 4) % 4]);
    }
    return actions;
}

// Stands where the game logic layer would: counts what reaches it.
class CountingParent final : public MessageHandler {
public:
    // Ignores every argument and only counts the calls.
    void HandleMessage(const std::string&, IGameObject*, bool&, bool&) override { ++count; }
    long count = 0;
};

void BM_ParseFiftyLineScripts(benchmark::State& state) {
    // Lines are built outside timing. Only Parse is timed, with a fresh ScriptState per file.
    std::vector<ScriptLines> scripts;
    for (int i = 0; i < kScriptFiles; ++i) {
        scripts.push_back(ScriptLinesFromText(ScriptOfFiftyLines(i), "script.txt"));
    }
    for (auto _ : state) {
        for (const ScriptLines& lines : scripts) {
            ScriptState script;
            script.Parse(lines);
            benchmark::DoNotOptimize(script.Root().children.size());
        }
    }
    // The item count is script files parsed, so the rate reads as files per second.
    state.SetItemsProcessed(state.iterations() * kScriptFiles);
}
BENCHMARK(BM_ParseFiftyLineScripts)->Unit(benchmark::kMillisecond);

// The same through the file layer: opening, reading and splitting the files too.
void BM_ReadAndParseFiftyLineScriptFiles(benchmark::State& state) {
    // The headless platform stays in place for the whole function, including the file reads.
    const ScopedHeadlessPlatform platform;
    std::string pattern = (std::filesystem::temp_directory_path() / "quibbo-bench-XXXXXX").string();
    const std::filesystem::path root = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(root / "title" / "Info" / "Scripts");
    std::filesystem::create_directories(root / "player");
    for (int i = 0; i < kScriptFiles; ++i) {
        std::ofstream out(root / "title" / "Info" / "Scripts" / ("s" + std::to_string(i) + ".txt"),
                          std::ios::binary);
        for (const std::string& line : ScriptOfFiftyLines(i)) {
            // Every line is written with CRLF endings, so reading must split them as well.
            out << line << "\r\n";
        }
    }
    // Title and player get separate folders under one temporary root.
    InstallFileLayer(std::make_unique<FileLayer>(root / "title", root / "player"));
    g_strAppPath = Files().AppPath();
    const auto unused = [](const std::string& path) { return g_strAppPath + path; };
    for (auto _ : state) {
        for (int i = 0; i < kScriptFiles; ++i) {
            ScriptState script;
            script.Parse(ReadScriptText(
                g_strAppPath + "\\Info\\Scripts\\s" + std::to_string(i) + ".txt", unused));
            benchmark::DoNotOptimize(script.Root().children.size());
        }
    }
    state.SetItemsProcessed(state.iterations() * kScriptFiles);
    // Uninstalls the layer and clears the app path, so benchmarks run later don't see this title.
    // The temporary folder is removed.
    InstallFileLayer(nullptr);
    g_strAppPath.clear();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ReadAndParseFiftyLineScriptFiles)->Unit(benchmark::kMillisecond);

// Kept out of line so that callgrind can count its instructions alone.
[[gnu::noinline]] void ExecuteForEveryAction(const ScriptState& script,
                                             const std::vector<std::string>& actions,
                                             IGameObject& object) {
    for (const std::string& action : actions) {
        // The variables are built per action inside the counted function, so their cost is part of
        // the per-action instruction count.
        VariableList variables = ActionVariables(action);
        script.Execute(variables, object);
    }
}

void BM_ExecuteTwentyBranchScript(benchmark::State& state) {
    ScriptState script;
    script.Parse(ScriptLinesFromText(ScriptWithTwentyBranches(), "script.txt"));
    const auto parent = std::make_shared<CountingParent>();
    // The object is named "arm" and has the counting parent. The benchmark keeps the parent's
    // pointer so it can read the count afterwards.
    const auto object = std::make_shared<GameObject>();
    object->SetObjectName("arm");
    object->SetParent(parent);
    const std::vector<std::string> actions = Actions();
    for (auto _ : state) {
        ExecuteForEveryAction(script, actions, *object);
    }
    state.SetItemsProcessed(state.iterations() * kActions);
    // Divides every message the parent received by every action executed over all iterations.
    state.counters["messages_per_action"] =
        static_cast<double>(parent->count) / static_cast<double>(state.iterations() * kActions);
}
BENCHMARK(BM_ExecuteTwentyBranchScript)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quibbo
