#pragma once
// Runs a helper program of the benchmarks in a process of its own and times it.

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace vomakl::bench {

// Milliseconds from the spawn to the end of the process, or a negative value when it could
// not start or did not end with exit code 0.
inline double runMillis(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Milliseconds from the spawn to the moment the process wrote in stampFile (steady clock
// nanoseconds), and to its end, so that its teardown can be told apart; negative as
// runMillis. The child learns the file from VOMAKL_FIRST_FRAME_STAMP.
struct StampedRun {
    double toStamp = -1;
    double whole = -1;
};
inline StampedRun runMillisToStamp(std::vector<std::string> args, const std::string& stampFile) {
    ::setenv("VOMAKL_FIRST_FRAME_STAMP", stampFile.c_str(), 1);
    std::remove(stampFile.c_str());
    const auto start = std::chrono::steady_clock::now();
    const double whole = runMillis(std::move(args));
    ::unsetenv("VOMAKL_FIRST_FRAME_STAMP");
    std::int64_t stamp = -1;
    std::ifstream(stampFile) >> stamp;
    if (whole < 0 || stamp < 0) {
        return {};
    }
    const std::chrono::steady_clock::time_point at{std::chrono::nanoseconds(stamp)};
    return {std::chrono::duration<double, std::milli>(at - start).count(), whole};
}

}  // namespace vomakl::bench
