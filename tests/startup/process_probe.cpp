// Started by the process tests: writes what it was given and what it holds into the file
// named by its first argument (whole, through a rename), then ends.
//   pid N, ppid N, session N: its own ids
//   arg <length>:<bytes>: each further argument
//   cwd, stdin, stdout: the working folder and the targets of descriptors 0 and 1
//   fd N: every open descriptor

#include <dirent.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string target(const std::string& link) {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
    return n < 0 ? std::string("-") : std::string(buffer, static_cast<std::size_t>(n));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    std::string report;
    report += "pid " + std::to_string(::getpid()) + "\n";
    report += "ppid " + std::to_string(::getppid()) + "\n";
    report += "session " + std::to_string(::getsid(0)) + "\n";
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        report += "arg " + std::to_string(a.size()) + ":" + a + "\n";
    }
    report += "cwd " + target("/proc/self/cwd") + "\n";
    report += "stdin " + target("/proc/self/fd/0") + "\n";
    report += "stdout " + target("/proc/self/fd/1") + "\n";
    DIR* fds = ::opendir("/proc/self/fd");
    if (fds == nullptr) {
        return 2;
    }
    while (const dirent* e = ::readdir(fds)) {
        const std::string name = e->d_name;
        if (name != "." && name != ".." && std::atoi(name.c_str()) != ::dirfd(fds)) {
            report += "fd " + name + "\n";
        }
    }
    ::closedir(fds);
    const std::string path = argv[1];
    {
        std::ofstream out(path + ".part", std::ios::binary);
        out << report;
    }
    return std::rename((path + ".part").c_str(), path.c_str()) == 0 ? 0 : 2;
}
