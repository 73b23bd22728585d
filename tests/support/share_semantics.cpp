/*
 * Stands between the test program and the C library's calls that open, remove and rename files.
 * Each replacement function first asks the seam, which consults the one registered ShareSemantics
 * object, and then either fails with EBUSY or passes its arguments on to the next definition of
 * the same name. Removals and renames go through refused(), which runs the test's hook and
 * compares the files with this process's own descriptors; opens go through openRefused(), which
 * asks the test's predicate. With no object alive both answer no.
 */
#include "tests/support/share_semantics.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>

namespace vomakl::test::seam {

// Set by the constructor and cleared by the destructor without a stack, so objects must not
// overlap in time.
ShareSemantics* active = nullptr;
// True while the before hook runs, so that a removal made inside the hook does not call the hook
// again. The check for held files still applies to that removal.
bool inHook = false;

// RTLD_NEXT looks past this program's own definitions; an ordinary lookup could find the
// replacement again and recurse. The cast is unchecked, so Fn must match the real signature.
template <class Fn>
Fn real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

// Whether some descriptor of this process holds the file that path (relative to dirFd)
// names; a path that names nothing, or a link, is held by nobody.
bool heldOpen(int dirFd, const char* path) {
    struct stat named {};
    if (::fstatat(dirFd, path, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) {
        return false;
    }
    DIR* fds = ::opendir("/proc/self/fd");
    if (fds == nullptr) {
        std::abort();  // the seam would silently do nothing
    }
    bool held = false;
    while (const dirent* e = ::readdir(fds)) {
        const int fd = std::atoi(e->d_name);
        struct stat st {};
        // The names "." and ".." would become descriptor 0 through atoi, and the listing's own
        // descriptor is no holder. Device and inode identify the file, so one opened under another
        // path or hard link counts too.
        if (e->d_name[0] != '.' && fd != ::dirfd(fds) && ::fstat(fd, &st) == 0 &&
            st.st_dev == named.st_dev && st.st_ino == named.st_ino) {
            held = true;
            break;
        }
    }
    ::closedir(fds);
    return held;
}

// Runs the test's hook, then tells whether the share refuses to remove or move the files.
bool refused(const char* op, int dirFd, const char* path, int targetDirFd = AT_FDCWD,
             const char* target = nullptr) {
    if (active == nullptr) {
        return false;
    }
    if (active->before && !inHook) {
        inHook = true;
        active->before(op, path);
        inHook = false;
    }
    // Checked after the hook, so a file the hook has just opened or closed counts in its new
    // state. A rename is also refused when the file it would replace is held.
    if (heldOpen(dirFd, path) || (target != nullptr && heldOpen(targetDirFd, target))) {
        ++active->refusals;
        errno = EBUSY;
        return true;
    }
    return false;
}

bool openRefused(const char* path) {
    return active != nullptr && active->heldElsewhere && active->heldElsewhere(path);
}

}  // namespace vomakl::test::seam

namespace vomakl::test {

ShareSemantics::ShareSemantics() {
    seam::active = this;
}

ShareSemantics::~ShareSemantics() {
    seam::active = nullptr;
}

}  // namespace vomakl::test

using vomakl::test::seam::openRefused;
using vomakl::test::seam::real;
using vomakl::test::seam::refused;

namespace {

template <class Open>
int openUnlessRefused(const char* name, const char* path, int flags, va_list ap) {
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(ap, mode_t) : 0;
    if (openRefused(path)) {
        errno = EBUSY;
        return -1;
    }
    return real<Open>(name)(path, flags, mode);
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const int fd = openUnlessRefused<int (*)(const char*, int, ...)>("open", path, flags, ap);
    va_end(ap);
    return fd;
}

extern "C" int open64(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const int fd = openUnlessRefused<int (*)(const char*, int, ...)>("open64", path, flags, ap);
    va_end(ap);
    return fd;
}

// Reports -1 with the errno that refused() has set, as the system call would.
extern "C" int unlink(const char* path) {
    if (refused("unlink", AT_FDCWD, path)) {
        return -1;
    }
    return real<int (*)(const char*)>("unlink")(path);
}

// Removing a directory skips both the hook and the check. A plain unlinkat reaches the hook under
// the name "unlink".
extern "C" int unlinkat(int dirFd, const char* path, int flags) {
    if ((flags & AT_REMOVEDIR) == 0 && refused("unlink", dirFd, path)) {
        return -1;
    }
    return real<int (*)(int, const char*, int)>("unlinkat")(dirFd, path, flags);
}

extern "C" int rename(const char* from, const char* to) {
    if (refused("rename", AT_FDCWD, from, AT_FDCWD, to)) {
        return -1;
    }
    return real<int (*)(const char*, const char*)>("rename")(from, to);
}

extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) {
    if (refused("rename", fromDir, from, toDir, to)) {
        return -1;
    }
    return real<int (*)(int, const char*, int, const char*)>("renameat")(fromDir, from, toDir, to);
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to,
                         unsigned flags) {
    if (refused("rename", fromDir, from, toDir, to)) {
        return -1;
    }
    return real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(
        fromDir, from, toDir, to, flags);
}
