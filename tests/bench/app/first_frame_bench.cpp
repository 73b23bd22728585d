// Process start to the end of the first painted frame: the game's main window as start-up
// makes it, its title screen painted, next to a bare Qt window and a plain Qt window with the
// game's menus, each in a fresh process of the same run. The game starts from a program
// folder of its own, a copy of the build's data files.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/bench/app/spawn_run.h"

namespace {

namespace fs = std::filesystem;

// A temporary program folder with the data files beside where the executable would be.
struct ProgramCopy {
    ProgramCopy() {
        std::string pattern = (fs::temp_directory_path() / "vomakl-bench.XXXXXX").string();
        path = mkdtemp(pattern.data());
        for (const auto& e : fs::directory_iterator(VOMAKL_PROGRAM_DIR)) {
            if (e.is_regular_file() && e.path().filename() != "vomakl") {
                fs::copy_file(e.path(), fs::path(path) / e.path().filename());
            }
        }
    }
    ~ProgramCopy() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string path;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The three start in turns, the order reversed every round, so that a change in the
// machine's load falls on all alike.
void BM_StartToFirstFrameGameBesideBareQt(benchmark::State& state) {
    ProgramCopy folder;
    struct Runs {
        std::vector<std::string> args;
        std::vector<double> toFrame;
        std::vector<double> whole;
    };
    // The bare window draws no text, so it reads no font configuration before its first
    // frame (only on its way out). The plain window with a menu bar is the toolkit's floor
    // for a window that shows text: the same Japanese menus, lines and a caption.
    Runs bare{{VOMAKL_BARE_FIRST_FRAME, "bare"}, {}, {}};
    Runs menu{{VOMAKL_BARE_FIRST_FRAME, "menu"}, {}, {}};
    Runs game{{VOMAKL_GAME_FIRST_FRAME, folder.path}, {}, {}};
    // Timed to the end of each one's first frame: the teardown after it is no part of the
    // start.
    const std::string stamp = folder.path + "/first-frame.stamp";
    const auto run = [&](Runs& r) {
        const vomakl::bench::StampedRun t = vomakl::bench::runMillisToStamp(r.args, stamp);
        r.toFrame.push_back(t.toStamp);
        r.whole.push_back(t.whole);
        return t.toStamp >= 0;
    };
    std::vector<Runs*> order{&bare, &menu, &game};
    for (auto _ : state) {
        for (Runs* r : order) {
            if (!run(*r)) {
                state.SkipWithError("a window did not start");
                return;
            }
        }
        std::reverse(order.begin(), order.end());
    }
    // Counted in a run of its own: reading the process's maps takes milliseconds, which the
    // bare window does not spend.
    const std::string libraries = folder.path + "/libraries.txt";
    vomakl::bench::runMillis({VOMAKL_GAME_FIRST_FRAME, folder.path, libraries});
    double mapped = 0;
    std::ifstream(libraries) >> mapped;
    state.counters["bare_ms"] = median(bare.toFrame);
    state.counters["menu_ms"] = median(menu.toFrame);
    state.counters["game_ms"] = median(game.toFrame);
    state.counters["x_bare"] = median(game.toFrame) / median(bare.toFrame);  // target at most 1.2
    state.counters["x_menu"] = median(game.toFrame) / median(menu.toFrame);
    // The same runs to their ends, teardown included, as a whole-process timer sees them.
    state.counters["whole_x_bare"] = median(game.whole) / median(bare.whole);
    state.counters["whole_x_menu"] = median(game.whole) / median(menu.whole);
    state.counters["libraries_mapped"] = mapped;  // the game's, at the first frame
}
BENCHMARK(BM_StartToFirstFrameGameBesideBareQt)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(60);

}  // namespace
