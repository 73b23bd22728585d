// What the safe open of a folder's file costs: a name under its exact spelling, and one
// found without regard to case among the entries of a folder of 10, 100 and 1000 files.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <string>

#include "platform/files/safe_open.h"
#include "tests/support/child_process.h"

namespace vomakl {
namespace {

struct Folder {
    explicit Folder(int others, const std::string& name) {
        for (int i = 0; i < others; ++i) {
            test::writeFile(dir.file("entry" + std::to_string(i) + ".dat"), "x");
        }
        test::writeFile(dir.file(name), std::string(28, '\0'));
    }
    test::TempFolder dir;
};

void openAndClose(const std::string& path, benchmark::State& state) {
    const files::RegularOpen r = files::openRegular(path, files::Access::Read, files::Create::No);
    if (r.fd < 0) {
        state.SkipWithError("open failed");
        return;
    }
    ::close(r.fd);
}

void openExactSpelling(benchmark::State& state) {
    Folder f(static_cast<int>(state.range(0)), "S_GAME.INF");
    const std::string path = f.dir.file("S_GAME.INF");
    for (auto _ : state) {
        openAndClose(path, state);
    }
}
BENCHMARK(openExactSpelling)->Arg(1000)->Unit(benchmark::kMicrosecond);

void openOtherCase(benchmark::State& state) {
    Folder f(static_cast<int>(state.range(0)), "s_game.inf");
    const std::string path = f.dir.file("S_GAME.INF");
    for (auto _ : state) {
        openAndClose(path, state);
    }
}
BENCHMARK(openOtherCase)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vomakl
