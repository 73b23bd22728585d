// The end of a match on the real sound devices: how long the deciding round takes from the
// click on the fire button to the radar showing the opponent's fleet, next to an ordinary
// round of the same match, and the peak memory of the whole match with its music playing.
// One set of matches gives all three figures, each the median of the runs. Each run is a
// process of its own (the helper app_winning_match) and takes about half a minute, most of
// it waiting for the click sounds to end; the runs need a sound server, as the tests on the
// real sound path do, and are skipped without one.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/bench/app/spawn_run.h"

namespace {

struct MatchFigures {
    double ordinaryMs = 0;
    double decidingMs = 0;
    double peakKb = 0;
};

bool serverRunning() {
    return std::system("pactl info >/dev/null 2>&1") == 0;
}

// One match in a fresh process; false when it did not play through.
bool playOnce(MatchFigures& f) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vomakl-win.XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        return false;
    }
    close(fd);
    const double ms = vomakl::bench::runMillis({VOMAKL_WINNING_MATCH, pattern});
    std::ifstream(pattern) >> f.ordinaryMs >> f.decidingMs >> f.peakKb;
    std::filesystem::remove(pattern);
    return ms >= 0 && f.peakKb > 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_WinningMatchWithMusicRoundsAndPeakMemory(benchmark::State& state) {
    if (!serverRunning()) {
        state.SkipWithError("no sound server");
        return;
    }
    std::vector<double> ordinary, deciding, peaks;
    for (auto _ : state) {
        MatchFigures f;
        if (!playOnce(f)) {
            state.SkipWithError("the match did not play through");
            return;
        }
        ordinary.push_back(f.ordinaryMs);
        deciding.push_back(f.decidingMs);
        peaks.push_back(f.peakKb / 1024.0);
    }
    state.counters["ordinary_ms"] = median(ordinary);
    state.counters["deciding_ms"] = median(deciding);  // target at most 10
    state.counters["peak_MB"] = median(peaks);          // target at most 45
}
// Three runs, the fewest that give a median.
BENCHMARK(BM_WinningMatchWithMusicRoundsAndPeakMemory)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
