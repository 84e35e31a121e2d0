// Start-up and screen changes on a generated title of 30 screens with 50
// objects each: from process start to the first frame drawn (quibbo-replay as
// a child process, with its peak memory), and changing between two cached
// screens and to screens that must be built.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/file_layer.h"
#include "base/global_variables.h"
#include "flow/type_words.h"
#include "flow/game_logic_layer.h"
#include "platform/headless_frame_display.h"
#include "platform/platform.h"
#include "program/game_program.h"
#include "support/bench_title.h"

namespace fs = std::filesystem;
using namespace quibbo;
using quibbo::bench::WriteBitmap;
using quibbo::bench::WriteLines;

namespace {

// Screen 0 is "introscreen" and the rest are room1 to room29. BM_ChangeToUncachedScreens visits
// room1 to room10, so those rooms must stay below kScreens.
constexpr int kScreens = 30;
constexpr int kObjectsPerScreen = 50;

// One shared object folder (states, animation with 10 frames, regions); each
// screen's children file names it 50 times under different names via headers.
fs::path MakeTitle() {
    // The title goes to a fixed temporary folder, which is wiped first so that no files from an
    // earlier run with other counts are left behind.
    const fs::path root = fs::temp_directory_path() / "quibbo-bench-startup";
    fs::remove_all(root);
    WriteBitmap(root / "Info" / "pic.bmp", 300, 60);
    const fs::path shared = root / "Info" / "Shared";
    std::string frames;
    // Each frame is 30 wide and starts at x = f * 30. Frame f9 spans 270 to 300, which ends
    // exactly at the edge of the 300-wide picture written above.
    for (int f = 0; f < 10; ++f) {
        frames += "f" + std::to_string(f) + "\n<CurrentDirectory>\\regions.txt\n-1\n-1\n" +
                  std::to_string(f * 30) + "\n0\n30\n60\n\n";
    }
    WriteLines(shared / "frames.txt", frames);
    WriteLines(shared / "regions.txt", "head\n0\n0\n30\n20\nbody\n0\n20\n30\n60");
    WriteLines(shared / "states.txt", "default\nnothing\nidle\nnothing\n\n\nbusy\nnothing\nrun\nnothing\n\n");
    // The idle state cycles the four frames f0 to f3 and run cycles the six frames f4 to f9, so
    // together they use all ten frames.
    WriteLines(shared / "animation.txt", "\\Info\\pic.bmp\n<CurrentDirectory>\\frames.txt\n"
                                         "idle\n200\nloop\nnothing\nf0 f1 f2 f3\nstatedone\n"
                                         "run\n100\nloop\nnothing\nf4 f5 f6 f7 f8 f9\nstatedone");
    WriteLines(shared / "data.txt", "\\Info\\Shared\\states.txt\n\\Info\\Shared\\animation.txt\n"
                                    "nothing\nnothing\n");
    std::string list;
    for (int s = 0; s < kScreens; ++s) {
        const std::string name = s == 0 ? "introscreen" : "room" + std::to_string(s);
        const fs::path dir = root / "Info" / "Screens" / name;
        std::string children;
        // The objects are laid out on a grid ten wide. Object 23 gets xpos_240 (3 * 80) and
        // ypos_220 (2 * 110), and the fifty objects fill rows 0 to 4.
        for (int o = 0; o < kObjectsPerScreen; ++o) {
            const std::string object = "thing" + std::to_string(o);
            WriteLines(dir / (object + ".txt"),
                       "button\n" + object + "\n0\n0\n30\n60\n\\Info\\Shared\\data.txt\nnothing\n"
                       "xpos_" + std::to_string((o % 10) * 80) + " ypos_" + std::to_string((o / 10) * 110));
            // The screens' data file lies in Shared: name the headers in full.
            children += "\\Info\\Screens\\" + name + "\\" + object + ".txt\n";
        }
        // The header reaches its children file through <CurrentDirectory>, which is relative to
        // the screen's own folder.
        WriteLines(dir / "header.txt", "hall\n" + name + "\n0\n0\n800\n600\n\\Info\\Shared\\data.txt\n"
                                       "<CurrentDirectory>\\children.txt\n");
        WriteLines(dir / "children.txt", children);
        list += "\\Info\\Screens\\" + name + "\\header.txt\n";
    }
    // The two overlay layers are listed after all the screens and have no children.
    for (const char* layer : {"tools", "cursors"}) {
        const fs::path dir = root / "Info" / "Screens" / layer;
        WriteLines(dir / "data.txt", "nothing\nnothing\nnothing\nnothing\n");
        WriteLines(dir / "header.txt", std::string("overlay\n") + layer +
                                           "\n0\n0\n800\n600\n<CurrentDirectory>\\data.txt\nnothing\n");
        list += std::string("\\Info\\Screens\\") + layer + "\\header.txt\n";
    }
    WriteLines(root / "Info" / "screens.txt", list);
    // Each registry file is written with empty text, which WriteLines turns into one empty CR LF
    // line.
    for (const char* registry : {"globalgameobjects.txt", "globalHotspotobjects.txt",
                                 "globalsoundstates.txt", "globalscriptstates.txt",
                                 "globalpictures.txt"}) {
        WriteLines(root / "Info" / registry, "");
    }
    WriteLines(root / "DialogMode.txt", "On");
    WriteLines(root / "Info" / "derurizez" / "patientobj.txt",
               "button\ncharacter\n0\n0\n30\n60\n\\Info\\Shared\\data.txt\nnothing\n");
    return root;
}

// The function-local static writes the title once per process, on first use, and all benchmarks
// share it. BM_StartToFirstFrame triggers it while building its command, before any timing starts.
const fs::path& Title() {
    static const fs::path title = MakeTitle();
    return title;
}

// quibbo-replay beside this program's folder (bench/ is inside the build folder).
fs::path ReplayProgram() {
    // /proc/self/exe is resolved through canonical. Two parent_path steps go from the program to
    // its folder and then to the folder above it.
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "quibbo-replay";
}

void BM_StartToFirstFrame(benchmark::State& state) {
    const fs::path script = fs::temp_directory_path() / "quibbo-bench-startup.replay";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before any child reads it.
    std::ofstream(script) << "start game\nwait 50\n";
    const std::string command = ReplayProgram().string() + " " + Title().string() + " " +
                                script.string() + " > /dev/null 2>&1";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // std::system waits for the shell and the child to finish, so each timing includes
        // starting the shell as well.
        const int status = std::system(command.c_str());
        const auto end = std::chrono::steady_clock::now();
        if (status != 0) {
            state.SkipWithError("quibbo-replay failed");
            return;
        }
        // Manual time is used because the work happens in another process; this process's own CPU
        // time would miss it.
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    rusage usage{};
    // RUSAGE_CHILDREN gives the largest resident size among the children that were waited for. On
    // Linux that figure is in KiB, so 153600 becomes 150 MiB.
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
// Each iteration is a whole process start, so five iterations are enough.
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The game running in this process on the generated title.
class Game {
public:
    // The file layer must be installed before AppPath is read, and g_strAppPath must be set before
    // the game opens, because content paths are built from it.
    Game() {
        InstallFileLayer(std::make_unique<FileLayer>(Title(), fs::temp_directory_path() / "quibbo-bench-data"));
        g_strAppPath = Files().AppPath();
        m_program.OpenStartUpWindow();
        m_program.PlayGame(m_display);
    }
    // The game is shut down before the members are destroyed.
    ~Game() { m_program.ShutDownGame(); }
    // Go only works after the constructor has started the game.
    void Go(const std::string& screen) { SendMessage(*g_LogicLayer, "cs_" + screen, nullptr); }

private:
    // Members are destroyed in reverse order, so the display is built before the program and
    // outlives it.
    HeadlessFrameDisplay m_display;
    GameProgram m_program;
};

void BM_ChangeBetweenCachedScreens(benchmark::State& state) {
    Game game;
    // Both rooms are visited before timing begins, so the loop only measures changes between
    // built, cached screens.
    game.Go("room1");
    game.Go("room2");
    int i = 0;
    for (auto _ : state) {
        // Even values of i pick room1 and odd values pick room2.
        game.Go(i++ % 2 == 0 ? "room1" : "room2");
    }
}
BENCHMARK(BM_ChangeBetweenCachedScreens)->Unit(benchmark::kMicrosecond);

void BM_ChangeToUncachedScreens(benchmark::State& state) {
    Game game;
    int i = 0;
    for (auto _ : state) {
        // Ten screens in turn: more than the cache holds, so each is built again.
        game.Go("room" + std::to_string(1 + i++ % 10));
    }
}
BENCHMARK(BM_ChangeToUncachedScreens)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The type words are installed once, before any benchmark creates a game.
    InstallTypeWords();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
