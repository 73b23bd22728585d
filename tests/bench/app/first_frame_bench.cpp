// Process start to the end of the first painted frame: the game's main window as start-up makes it,
// its title screen painted, next to a bare Qt window, each in a fresh process of the same
// run. The game starts from a program folder of its own, a copy of the build's data files.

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

// The two start in turns, the first of each pair alternating, so that a change in the
// machine's load falls on both alike.
void BM_StartToFirstFrameGameBesideBareQt(benchmark::State& state) {
    ProgramCopy folder;
    std::vector<double> bare, bareWhole;
    std::vector<double> game, gameWhole;
    // Timed to the end of each one's first frame: the teardown after it is no part of the
    // start.
    const std::string stamp = folder.path + "/first-frame.stamp";
    const auto run = [&](std::vector<std::string> args, std::vector<double>& to,
                         std::vector<double>& whole) {
        const vomakl::bench::StampedRun r = vomakl::bench::runMillisToStamp(std::move(args), stamp);
        to.push_back(r.toStamp);
        whole.push_back(r.whole);
        return r.toStamp >= 0;
    };
    const auto runBare = [&] { return run({VOMAKL_BARE_FIRST_FRAME, "bare"}, bare, bareWhole); };
    const auto runGame = [&] {
        return run({VOMAKL_GAME_FIRST_FRAME, folder.path}, game, gameWhole);
    };
    bool gameFirst = false;
    for (auto _ : state) {
        const bool ok = gameFirst ? runGame() && runBare() : runBare() && runGame();
        if (!ok) {
            state.SkipWithError("a window did not start");
            return;
        }
        gameFirst = !gameFirst;
    }
    // Counted in a run of its own: reading the process's maps takes milliseconds, which the
    // bare window does not spend.
    const std::string libraries = folder.path + "/libraries.txt";
    vomakl::bench::runMillis({VOMAKL_GAME_FIRST_FRAME, folder.path, libraries});
    double mapped = 0;
    std::ifstream(libraries) >> mapped;
    state.counters["bare_ms"] = median(bare);
    state.counters["game_ms"] = median(game);
    state.counters["x_bare"] = median(game) / median(bare);  // target at most 1.2
    // The same runs to their ends, teardown included, as a whole-process timer sees them.
    state.counters["whole_x_bare"] = median(gameWhole) / median(bareWhole);
    state.counters["libraries_mapped"] = mapped;             // the game's, at the first frame
}
BENCHMARK(BM_StartToFirstFrameGameBesideBareQt)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

}  // namespace
