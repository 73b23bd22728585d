// Process start to the first painted frame: the game's main window as start-up makes it,
// its title screen painted, next to a bare Qt window, each in a fresh process of the same
// run. The game starts from a program folder of its own, a copy of the build's data files.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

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

double bareMillis = 0;  // mean of the bare window in this run, for the ratio

void BM_StartToFirstFrameBareQt(benchmark::State& state) {
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        const double ms = vomakl::bench::runMillis({VOMAKL_BARE_FIRST_FRAME, "bare"});
        if (ms < 0) {
            state.SkipWithError("the bare window did not start");
            return;
        }
        total += ms;
        ++n;
    }
    bareMillis = total / n;
}
BENCHMARK(BM_StartToFirstFrameBareQt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

void BM_StartToFirstFrameGame(benchmark::State& state) {
    ProgramCopy folder;
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        const double ms = vomakl::bench::runMillis({VOMAKL_GAME_FIRST_FRAME, folder.path});
        if (ms < 0) {
            state.SkipWithError("the game did not start");
            return;
        }
        total += ms;
        ++n;
    }
    if (bareMillis > 0) {
        state.counters["x_bare"] = (total / n) / bareMillis;  // target at most 1.3
    }
}
BENCHMARK(BM_StartToFirstFrameGame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

}  // namespace
