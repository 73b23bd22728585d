// A writer of the settings file run as a process of its own by the tests.
//   profile_writer plain <file> <section> <first> <count>
//     writes K<i>=V<i> for i = first .. first + count - 1, each until it succeeds, and
//     prints i after each write has returned
// With PROFILE_WRITER_LOCK_DELAY_US set, every lock is taken that much later than asked, so
// that another writer can replace the file between this one's open and its lock.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/clock.h"
#include "platform/profile/profile.h"

namespace {
long lockDelayUs = 0;
}

// Stands in for the system's fcntl in this program only.
extern "C" int fcntl(int fd, int cmd, ...) {
    va_list ap;
    va_start(ap, cmd);
    void* arg = va_arg(ap, void*);
    va_end(ap);
    using Fcntl = int (*)(int, int, ...);
    static const Fcntl real = reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, "fcntl"));
    if (cmd == F_OFD_SETLK && lockDelayUs > 0) {
        ::usleep(static_cast<useconds_t>(lockDelayUs));
    }
    return real(fd, cmd, arg);
}

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: profile_writer plain file section first count\n");
        return 2;
    }
    if (const char* delay = std::getenv("PROFILE_WRITER_LOCK_DELAY_US")) {
        lockDelayUs = std::atol(delay);
    }
    if (std::strcmp(argv[1], "plain") != 0) {
        std::fprintf(stderr, "unknown mode %s\n", argv[1]);
        return 2;
    }
    const std::string file = argv[2];
    const std::string section = argv[3];
    const long first = std::atol(argv[4]);
    const long count = std::atol(argv[5]);

    for (long i = first; i < first + count; ++i) {
        const std::string key = "K" + std::to_string(i);
        const std::string value = "V" + std::to_string(i);
        while (!vomakl::profile::writeString(file, section, key, value)) {
            vomakl::clock::sleepMs(1);
        }
        std::printf("%ld\n", i);
        std::fflush(stdout);
    }
    return 0;
}
