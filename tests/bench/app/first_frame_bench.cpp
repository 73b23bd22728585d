// Process start to the first painted frame: the game's main window as start-up makes it,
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

double bareMillis = 0;  // median of the bare window in this run, for the ratio

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_StartToFirstFrameBareQt(benchmark::State& state) {
    std::vector<double> runs;
    for (auto _ : state) {
        const double ms = vomakl::bench::runMillis({VOMAKL_BARE_FIRST_FRAME, "bare"});
        if (ms < 0) {
            state.SkipWithError("the bare window did not start");
            return;
        }
        runs.push_back(ms);
    }
    bareMillis = median(runs);
    state.counters["median_ms"] = bareMillis;
}
BENCHMARK(BM_StartToFirstFrameBareQt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);

void BM_StartToFirstFrameGame(benchmark::State& state) {
    ProgramCopy folder;
    std::vector<double> runs;
    const std::string libraries = folder.path + "/libraries.txt";
    for (auto _ : state) {
        const double ms = vomakl::bench::runMillis({VOMAKL_GAME_FIRST_FRAME, folder.path});
        if (ms < 0) {
            state.SkipWithError("the game did not start");
            return;
        }
        runs.push_back(ms);
    }
    state.counters["median_ms"] = median(runs);
    // Counted in a run of its own: reading the process's maps takes milliseconds, which the
    // bare window does not spend.
    vomakl::bench::runMillis({VOMAKL_GAME_FIRST_FRAME, folder.path, libraries});
    double mapped = 0;
    std::ifstream(libraries) >> mapped;
    state.counters["libraries_mapped"] = mapped;  // at the first frame
    if (bareMillis > 0) {
        state.counters["x_bare"] = median(runs) / bareMillis;  // target at most 1.2
    }
}
BENCHMARK(BM_StartToFirstFrameGame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);

}  // namespace
