// Process start to the first painted frame: the game's kind of main window through the
// screen layer, next to a bare Qt window, each in a fresh process of the same run.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>

extern char** environ;

namespace {

double runOnce(const char* mode) {
    const auto start = std::chrono::steady_clock::now();
    char program[] = VOMAKL_FIRST_FRAME_APP;
    char* argv[] = {program, const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Mean milliseconds of each kind in this run, for the ratios.
double bareMillis = 0;
double menuMillis = 0;

void measure(benchmark::State& state, const char* mode, double* mean) {
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        const double ms = runOnce(mode);
        if (ms < 0) {
            state.SkipWithError("the window did not start");
            return;
        }
        total += ms;
        ++n;
    }
    if (mean) {
        *mean = total / n;
        return;
    }
    if (bareMillis > 0) {
        state.counters["x_bare"] = (total / n) / bareMillis;
    }
    if (menuMillis > 0) {
        state.counters["x_plain_qt_same_window"] = (total / n) / menuMillis;
    }
}

void BM_StartToFirstFrameBareQt(benchmark::State& state) {
    measure(state, "bare", &bareMillis);
}
BENCHMARK(BM_StartToFirstFrameBareQt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_StartToFirstFramePlainQtMenuWindow(benchmark::State& state) {
    measure(state, "menu", &menuMillis);
}
BENCHMARK(BM_StartToFirstFramePlainQtMenuWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

void BM_StartToFirstFrameLayer(benchmark::State& state) {
    measure(state, "layer", nullptr);
}
BENCHMARK(BM_StartToFirstFrameLayer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
