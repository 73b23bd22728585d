// A program started detached, as a new match starts the game again: a real process that gets
// its arguments as given and nothing else of the caller's but the environment, the working
// folder, standard output and standard error.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/process/process.h"
#include "tests/support/child_process.h"

namespace vomakl::process {
namespace {

const std::string probe = PROCESS_PROBE;

std::string linkTarget(const std::string& link) {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
    return n < 0 ? std::string("-") : std::string(buffer, static_cast<std::size_t>(n));
}

// The probe's report, once it has written it (at most 20 s); "" if it never does.
std::string reportOf(const std::string& path) {
    for (int i = 0; i < 2000; ++i) {
        if (::access(path.c_str(), F_OK) == 0) {
            return test::readFile(path);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

std::vector<std::string> linesStarting(const std::string& report, const std::string& key) {
    std::vector<std::string> found;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(key + " ")) {
            found.push_back(line.substr(key.size() + 1));
        }
    }
    return found;
}

std::string valueOf(const std::string& report, const std::string& key) {
    const std::vector<std::string> v = linesStarting(report, key);
    return v.size() == 1 ? v[0] : "(" + std::to_string(v.size()) + " lines)";
}

TEST(StartDetached, TheProgramGetsItsArgumentsAsGivenAndLivesOnItsOwn) {
    test::TempFolder dir;
    const std::string report = dir.file("report");
    // Blanks, an empty argument, UTF-8 and what looks like a switch of the toolkit.
    const std::vector<std::string> args = {report, "/EJ",       "/N:太郎", "/F:/tmp/a b",
                                           "",     "-platform", "xcb",     "-"};
    const Started s = startDetached(probe, args);
    ASSERT_GT(s.pid, 0) << s.error;
    EXPECT_EQ(s.error, "");
    const std::string got = reportOf(report);
    ASSERT_NE(got, "");
    EXPECT_EQ(valueOf(got, "pid"), std::to_string(s.pid));
    EXPECT_EQ(linesStarting(got, "arg"),
              (std::vector<std::string>{"3:/EJ", "9:/N:太郎", "11:/F:/tmp/a b", "0:", "9:-platform",
                                        "3:xcb", "1:-"}));
    // Nobody here waits for it: not our child, in a session it leads.
    EXPECT_NE(valueOf(got, "ppid"), std::to_string(::getpid()));
    errno = 0;
    EXPECT_EQ(::waitpid(s.pid, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    EXPECT_EQ(valueOf(got, "session"), std::to_string(s.pid));
    EXPECT_EQ(valueOf(got, "cwd"), linkTarget("/proc/self/cwd"));
    EXPECT_EQ(valueOf(got, "stdin"), "/dev/null");
    EXPECT_EQ(valueOf(got, "stdout"), linkTarget("/proc/self/fd/1"));
}

TEST(StartDetached, NoDescriptorOfTheCallerReachesTheProgram) {
    test::TempFolder dir;
    // One left open across an exec, as a descriptor inherited from the caller's own starter
    // is, one closed by it, and a lock like the one-instance guard's.
    const int inherited = ::open(dir.file("inherited").c_str(), O_RDWR | O_CREAT, 0600);
    const int closing = ::open(dir.file("closing").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(inherited, 3);
    ASSERT_GE(closing, 3);
    test::HeldLock lock(dir.file("guard"));
    ASSERT_TRUE(lock.held());

    const std::string report = dir.file("report");
    const Started s = startDetached(probe, {report});
    ASSERT_GT(s.pid, 0) << s.error;
    const std::string got = reportOf(report);
    ASSERT_NE(got, "");
    EXPECT_EQ(linesStarting(got, "fd"), (std::vector<std::string>{"0", "1", "2"})) << got;
    ::close(inherited);
    ::close(closing);
}

TEST(StartDetached, AProgramThatCannotRunIsToldAndNothingStarts) {
    test::TempFolder dir;
    test::writeFile(dir.file("not-executable"), "#!/bin/sh\n");
    ::chmod(dir.file("not-executable").c_str(), 0600);
    const struct {
        std::string program;
        std::string error;
    } cases[] = {
        {dir.file("missing"), "No such file or directory"},
        {dir.file("not-executable"), "Permission denied"},
        {dir.path(), "Permission denied"},
    };
    for (const auto& c : cases) {
        const Started s = startDetached(c.program, {"x"});
        EXPECT_EQ(s.pid, 0) << c.program;
        EXPECT_EQ(s.error, c.error) << c.program;
    }
}

}  // namespace
}  // namespace vomakl::process
