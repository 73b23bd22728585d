// A writer of the settings file run as a process of its own by the tests.
//   profile_writer plain <file> <section> <first> <count>
//     writes K<i>=V<i> for i = first .. first + count - 1, each until it succeeds, and
//     prints i after each write has returned
// With PROFILE_WRITER_LOCK_DELAY_US set, every lock is taken that much later than asked, so
// that another writer can replace the file between this one's open and its lock. Other
// stand-ins for what a server or a kill does:
//   PROFILE_WRITER_HOLD_MS=n        after each exclusive lock, prints "locked" and holds it
//                                   n ms before going on
//   PROFILE_WRITER_REFUSE_RENAME=1  every rename over the settings file fails (EBUSY), as an
//                                   SMB server refuses a rename over an open file
//   PROFILE_WRITER_DIE_AT_RENAME=1  the writer dies where it would rename (its temporary
//                                   file is left behind)
//   PROFILE_WRITER_TEAR=1           the first rewrite in place writes half its bytes, then
//                                   the writer dies

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/clock/clock.h"
#include "platform/profile/profile.h"

namespace {
long lockDelayUs = 0;
long holdMs = 0;
bool refuseRename = false;
bool dieAtRename = false;
bool tear = false;

bool endsWith(const char* s, const char* tail) {
    const std::size_t n = std::strlen(s);
    const std::size_t t = std::strlen(tail);
    return n >= t && std::strcmp(s + n - t, tail) == 0;
}
}  // namespace

extern "C" int rename(const char* from, const char* to) {
    using Rename = int (*)(const char*, const char*);
    static const Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    if (dieAtRename) {
        _exit(9);
    }
    if (refuseRename && !endsWith(to, ".pending")) {
        errno = EBUSY;
        return -1;
    }
    return real(from, to);
}

extern "C" ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);
    static const Pwrite real = reinterpret_cast<Pwrite>(dlsym(RTLD_NEXT, "pwrite"));
    if (tear) {
        real(fd, data, size / 2, offset);
        _exit(9);
    }
    return real(fd, data, size, offset);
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
    const int result = real(fd, cmd, arg);
    if (cmd == F_OFD_SETLK && result == 0 && holdMs > 0 &&
        static_cast<struct flock*>(arg)->l_type == F_WRLCK) {
        std::printf("locked\n");
        std::fflush(stdout);
        ::usleep(static_cast<useconds_t>(holdMs * 1000));
    }
    return result;
}

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: profile_writer plain file section first count\n");
        return 2;
    }
    if (const char* delay = std::getenv("PROFILE_WRITER_LOCK_DELAY_US")) {
        lockDelayUs = std::atol(delay);
    }
    if (const char* hold = std::getenv("PROFILE_WRITER_HOLD_MS")) {
        holdMs = std::atol(hold);
    }
    refuseRename = std::getenv("PROFILE_WRITER_REFUSE_RENAME") != nullptr;
    dieAtRename = std::getenv("PROFILE_WRITER_DIE_AT_RENAME") != nullptr;
    tear = std::getenv("PROFILE_WRITER_TEAR") != nullptr;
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
