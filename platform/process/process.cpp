#include "platform/process/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vomakl::process {
namespace {

// What the two children tell the caller through the pipe, one record each, each written
// whole (a pipe never splits a write this small).
struct Report {
    int kind;
    int value;  // the program's process id, or the errno of the step that failed
};
constexpr int REPORT_PID = 1;
constexpr int REPORT_FAILED = 2;

// Between fork and exec the children call only what is safe after a fork of a process with
// threads: system calls, no allocation, no locks.
void tell(int fd, int kind, int value) {
    const Report r{kind, value};
    while (::write(fd, &r, sizeof r) < 0 && errno == EINTR) {
    }
}

void closeRange(unsigned first, unsigned last, int openMax) {
    if (first > last || ::close_range(first, last, 0) == 0) {
        return;
    }
    for (unsigned fd = first; fd <= last && fd < static_cast<unsigned>(openMax); ++fd) {
        ::close(static_cast<int>(fd));  // a kernel without close_range
    }
}

[[noreturn]] void runIt(const char* program, char* const* argv, int report, int openMax) {
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::setsid();
    const int null = ::open("/dev/null", O_RDONLY);
    if (null < 0 || ::dup2(null, 0) < 0) {
        tell(report, REPORT_FAILED, errno);
        ::_exit(127);
    }
    // Everything above the standard three goes but the report, which closes at the exec.
    closeRange(3, static_cast<unsigned>(report) - 1, openMax);
    closeRange(static_cast<unsigned>(report) + 1, ~0U, openMax);
    ::execv(program, argv);
    tell(report, REPORT_FAILED, errno);
    ::_exit(127);
}

}  // namespace

Started startDetached(const std::string& program, const std::vector<std::string>& args) {
    Started started;
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    rlimit files{};
    const int openMax = ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < (1u << 30)
                            ? static_cast<int>(files.rlim_cur)
                            : (1 << 20);

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        started.error = std::strerror(errno);
        return started;
    }
    // Above the standard three, which the program's side rearranges.
    const int report = ::fcntl(ends[1], F_DUPFD_CLOEXEC, 3);
    ::close(ends[1]);
    if (report < 0) {
        started.error = std::strerror(errno);
        ::close(ends[0]);
        return started;
    }

    const pid_t middle = ::fork();
    if (middle == 0) {
        // The middle child only forks the program's process and ends: that one is then
        // nobody's child here.
        const pid_t pid = ::fork();
        if (pid == 0) {
            runIt(program.c_str(), argv.data(), report, openMax);
        }
        tell(report, pid > 0 ? REPORT_PID : REPORT_FAILED, pid > 0 ? pid : errno);
        ::_exit(0);
    }
    const int forkError = errno;
    ::close(report);
    if (middle < 0) {
        ::close(ends[0]);
        started.error = std::strerror(forkError);
        return started;
    }
    while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }

    // The pipe ends once the program runs (close-on-exec) or its process has given up.
    Report got[2]{};
    std::size_t have = 0;
    char* const into = reinterpret_cast<char*>(got);
    for (;;) {
        const ssize_t n = have < sizeof got ? ::read(ends[0], into + have, sizeof got - have) : 0;
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        have += static_cast<std::size_t>(n);
    }
    ::close(ends[0]);
    int pid = 0;
    for (std::size_t i = 0; i < have / sizeof(Report); ++i) {
        if (got[i].kind == REPORT_FAILED) {
            started.error = std::strerror(got[i].value);
            return started;
        }
        if (got[i].kind == REPORT_PID) {
            pid = got[i].value;
        }
    }
    if (pid == 0) {
        started.error = "the process could not be started";
        return started;
    }
    started.pid = pid;
    return started;
}

}  // namespace vomakl::process
