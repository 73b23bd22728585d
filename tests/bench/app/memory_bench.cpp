// Peak resident memory of a whole match against the computer: a process of its own plays a
// scripted match from the entry dialog to the closing and writes its peak, in kB, to a file.
// The child reads its own peak: after a spawn, the kernel's ru_maxrss of the child starts
// from the peak of the process that spawned it.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/bench/app/spawn_run.h"

namespace {

void BM_WholeComputerMatchPeakMemory(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vomakl-peak.XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        state.SkipWithError("no temporary file");
        return;
    }
    close(fd);
    double peakKb = 0;
    double millis = 0;
    for (auto _ : state) {
        const double ms = vomakl::bench::runMillis({VOMAKL_MATCH_RUN, pattern});
        long kb = 0;
        std::ifstream(pattern) >> kb;
        if (ms < 0 || kb <= 0) {
            state.SkipWithError("the match did not play through");
            break;
        }
        peakKb = std::max(peakKb, static_cast<double>(kb));
        millis = ms;
    }
    std::filesystem::remove(pattern);
    state.counters["peak_MB"] = peakKb / 1024.0;  // target at most 40
    state.counters["match_ms"] = millis;
}
BENCHMARK(BM_WholeComputerMatchPeakMemory)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
