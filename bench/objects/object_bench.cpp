// Loading a screen of 200 objects (20 frames, 5 states, 3 regions and a
// children file each) from a generated title, and passing mouse actions
// through it. Run under `valgrind --tool=callgrind` for instruction counts:
// `bench_objects --actions-only N` passes N actions and nothing else.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/file_layer.h"
#include "base/global_variables.h"
#include "flow/type_words.h"
#include "object/object_factory.h"
#include "platform/platform.h"
#include "support/bench_title.h"

namespace fs = std::filesystem;
using namespace quibbo;
using quibbo::bench::WriteBitmap;
using quibbo::bench::WriteLines;

namespace {

constexpr int kObjects = 200;

// One object folder per object under Info/Screen, the screen's children file naming them.
fs::path MakeTitle() {
    // A fixed path, cleared first, so files left by an earlier run don't mix into this title.
    const fs::path root = fs::temp_directory_path() / "quibbo-bench-objects";
    fs::remove_all(root);
    WriteBitmap(root / "Info" / "pic.bmp", 600, 30);
    std::string children;
    for (int i = 0; i < kObjects; ++i) {
        const std::string name = "thing" + std::to_string(i);
        const fs::path dir = root / "Info" / "Screen" / name;
        std::string frames;
        // Twenty frames, each 30 pixels wide, at x = f * 30 along the 600 by 30 bitmap. Frame 19
        // spans 570 to 600, ending at the bitmap's edge.
        for (int f = 0; f < 20; ++f) {
            frames += "f" + std::to_string(f) + "\n<CurrentDirectory>\\regions.txt\n-1\n-1\n" +
                      std::to_string(f * 30) + "\n0\n30\n30\n\n";
        }
        std::string animation = "\\Info\\pic.bmp\n<CurrentDirectory>\\frames.txt";
        std::string states;
        // State 0 is named default. Animation s shows frames s, s + 5 and s + 10, so anim2 shows
        // f2, f7 and f12.
        for (int s = 0; s < 5; ++s) {
            const std::string state = s == 0 ? "default" : "state" + std::to_string(s);
            animation += "\nanim" + std::to_string(s) + "\n100\nloop\nnothing\nf" +
                         std::to_string(s) + " f" + std::to_string(s + 5) + " f" +
                         std::to_string(s + 10) + "\nstatedone";
            states += state + "\nnothing\nanim" + std::to_string(s) + "\nnothing\n\n\n";
        }
        // Objects sit twenty to a row, 40 apart across and 60 apart down. Object 47 gets xpos_280
        // and ypos_120.
        WriteLines(dir / "header.txt", "button\n" + name + "\n0\n0\n30\n30\n<CurrentDirectory>\\data.txt\n"
                                       "<CurrentDirectory>\\children.txt\nxpos_" +
                                           std::to_string((i % 20) * 40) + " ypos_" +
                                           std::to_string((i / 20) * 60));
        WriteLines(dir / "data.txt", "<CurrentDirectory>\\states.txt\n<CurrentDirectory>\\animation.txt\n"
                                     "nothing\nnothing\n");
        WriteLines(dir / "states.txt", states);
        WriteLines(dir / "animation.txt", animation);
        WriteLines(dir / "frames.txt", frames);
        WriteLines(dir / "regions.txt", "head\n0\n0\n10\n10\nbody\n5\n5\n25\n25\nfeet\n0\n20\n30\n30");
        WriteLines(dir / "children.txt", "");
        // The screen's children file lists every object's header, in index order.
        children += "<CurrentDirectory>\\" + name + "\\header.txt\n";
    }
    WriteLines(root / "Info" / "Screen" / "header.txt",
               "hall\nscreen\n0\n0\n800\n600\n<CurrentDirectory>\\data.txt\n<CurrentDirectory>\\children.txt\n");
    WriteLines(root / "Info" / "Screen" / "data.txt", "nothing\nnothing\nnothing\nnothing\n");
    WriteLines(root / "Info" / "Screen" / "children.txt", children);
    return root;
}

// Loads from the screen's header under g_strAppPath, with no parent, so Setup must have run first.
GameObjectPtr LoadScreen() {
    return CreateGameObject(g_strAppPath + "\\Info\\Screen\\header.txt", nullptr, {});
}

// The title folder serves as both roots of the file layer. g_strAppPath is read from Files() only
// after the layer is installed.
void Setup(const fs::path& title) {
    InstallFileLayer(std::make_unique<FileLayer>(title, title));
    g_strAppPath = Files().AppPath();
}

void BM_LoadScreen(benchmark::State& state) {
    // The title is written once, outside timing. Each iteration times Setup, the load and the
    // release.
    const fs::path title = MakeTitle();
    for (auto _ : state) {
        Setup(title);  // a fresh file layer: folder listings are read again
        auto screen = LoadScreen();
        benchmark::DoNotOptimize(screen);
        screen->Release(true);
    }
    // Seconds per object loaded.
    state.counters["per_object"] = benchmark::Counter(
        kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadScreen)->Unit(benchmark::kMillisecond);

void PassActions(IGameObject& screen, int count) {
    for (int i = 0; i < count; ++i) {
        // Points are spread over 800 by 600. Action 5 lands at (185, 265). Every third action,
        // those with i % 3 == 0, is a click.
        const Int16 x = static_cast<Int16>((i * 37) % 800);
        const Int16 y = static_cast<Int16>((i * 53) % 600);
        screen.UpdateGameObject(x, y, i % 3 == 0 ? "handmouseclick" : "handmouseover");
    }
}

void BM_MouseActions(benchmark::State& state) {
    // Loading and turning on happen once, outside timing. Each iteration passes only i = 0, which
    // is always a click at (0, 0).
    Setup(MakeTitle());
    auto screen = LoadScreen();
    screen->TurnOn();
    for (auto _ : state) {
        PassActions(*screen, 1);
    }
    screen->Release(true);
}
BENCHMARK(BM_MouseActions)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The type words are installed before any loading, on both paths.
    InstallTypeWords();
    // Skips the benchmark library, so a callgrind run counts only building the title, loading and
    // N actions. A non-numeric N gives 0 from atoi, and then no actions are passed.
    if (argc == 3 && std::strcmp(argv[1], "--actions-only") == 0) {
        Setup(MakeTitle());
        auto screen = LoadScreen();
        screen->TurnOn();
        PassActions(*screen, std::atoi(argv[2]));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
