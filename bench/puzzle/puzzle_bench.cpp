// One tick of the puzzle's run on a full board: 96 pieces, every one fixed so
// that every piece is tested against every other, twelve lights bouncing for
// ever between two pipes each. Also a board with four pieces stacked on every
// cell (384), to show how a tick grows with the pieces, and both picture modes.
// Ends with the ratio of a full-board tick to the run timer's 100 ms period.
// For instruction counts: `valgrind --tool=callgrind bench_puzzle --ticks-only N`
// (N ticks on the full board, nothing else).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "base/file_layer.h"
#include "base/global_variables.h"
#include "flow/type_words.h"
#include "object/object_factory.h"
#include "platform/platform.h"
#include "puzzle/puzzle_object.h"
#include "support/bench_title.h"
#include "support/best_times.h"

namespace fs = std::filesystem;
using namespace quibbo;
using quibbo::bench::WriteBitmap;
using quibbo::bench::WriteLines;

namespace {

constexpr double kTickPeriodUs = 100'000.0;

std::string Block(const std::string& type, int column, int row, int vy) {
    return "piece\nbegin\n" + type + "\n0\n" + std::to_string(vy) + "\n0\n0\n1\nFalse\n0\n0\n" +
           std::to_string(column) + "\n" + std::to_string(row) +
           "\n20\nblue\nTrue\n\n-\n-\n-\n-\n"
           "endlayers\n-\n";
}

// Column by column: a light on row 0 falling onto a pipe on row 1 that sends
// it down onto a pipe on row 3 that sends it up again; pass-through pieces on
// the other rows. `stack` pieces on every cell.
std::string FullBoard(int stack) {
    std::string text = "bench\n-\n8\n12\n-\n-\n";
    for (int layer = 0; layer < stack; ++layer) {
        for (int column = 0; column < 12; ++column) {
            for (int row = 0; row < 8; ++row) {
                const char* type = row == 0   ? "light"
                                   : row == 1 ? "reverselpipe"
                                   : row == 3 ? "spipe"
                                              : "BlueAdder";
                text += Block(type, column, row, row == 0 ? 10 : 0);
            }
        }
    }
    return text + "-\nendobjectdefinitions";
}

fs::path MakeTitle() {
    const fs::path root = fs::temp_directory_path() / "quibbo-bench-puzzle";
    fs::remove_all(root);
    const fs::path pieces = root / "Info" / "GlobalReferences" / "PuzzlePieces";
    WriteBitmap(pieces / "piece.bmp", 48, 48);
    std::string states = "default\nnothing\nshow\nnothing\n\n";
    for (const char* type : {"light", "reverselpipe", "spipe", "BlueAdder"}) {
        states += std::string("\n") + type + "\nnothing\nshow\nnothing\n\n";
    }
    WriteLines(pieces / "states.txt", states);
    WriteLines(pieces / "animation.txt",
               "\\Info\\GlobalReferences\\PuzzlePieces\\piece.bmp\n<CurrentDirectory>\\frames.txt\n"
               "show\n1000\nnonloop\nnothing\nf\nstatedone");
    WriteLines(pieces / "frames.txt", "f\nnothing\n-1\n-1\n0\n0\n48\n48\n0");
    WriteLines(pieces / "piecedata.txt",
               "<CurrentDirectory>\\states.txt\n<CurrentDirectory>\\animation."
               "txt\nnothing\nnothing\nnothing");
    for (const int stack : {1, 4}) {
        const fs::path dir = root / "Info" / ("Board" + std::to_string(stack));
        WriteLines(dir / "header.txt",
                   "puzzle\nPuzzle1\n0\n0\n800\n600\n<CurrentDirectory>\\data.txt\nnothing\n");
        WriteLines(dir / "data.txt",
                   "nothing\nnothing\nnothing\nnothing\nnothing\n<CurrentDirectory>\\board.txt");
        WriteLines(dir / "board.txt", FullBoard(stack));
    }
    return root;
}

// The board with `stack` pieces a cell, loaded with pictures as surfaces
// (the full-screen mode) or as device contexts (the window mode).
std::shared_ptr<PuzzleObject> LoadBoard(int stack, bool surfaces) {
    static const fs::path title = MakeTitle();
    InstallFileLayer(std::make_unique<FileLayer>(title, title));
    g_strAppPath = Files().AppPath();
    g_bDirectDraw = surfaces;
    auto puzzle = std::dynamic_pointer_cast<PuzzleObject>(CreateGameObject(
        g_strAppPath + "\\Info\\Board" + std::to_string(stack) + "\\header.txt", nullptr, {}));
    if (!puzzle || puzzle->Pieces().size() != static_cast<std::size_t>(96 * stack)) {
        std::fprintf(stderr, "bench_puzzle: the board did not load\n");
        std::exit(1);
    }
    puzzle->TurnOn();
    return puzzle;
}

// Arguments: pieces a cell, and 1 for surfaces or 0 for device contexts.
void BM_PuzzleTick(benchmark::State& state) {
    const auto puzzle = LoadBoard(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        puzzle->UpdateGameData();
    }
    puzzle->TurnOff();
    state.counters["pieces"] = static_cast<double>(puzzle->Pieces().size());
}
BENCHMARK(BM_PuzzleTick)
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({4, 1})
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    InstallTypeWords();
    if (argc == 3 && std::strcmp(argv[1], "--ticks-only") == 0) {
        const auto puzzle = LoadBoard(1, true);
        for (int i = std::atoi(argv[2]); i > 0; --i) {
            puzzle->UpdateGameData();
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    quibbo::bench::BestTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("ratio puzzle-tick full-board/period = %.5f\n",
                reporter.Best("BM_PuzzleTick/1/1") / kTickPeriodUs);
    return 0;
}
