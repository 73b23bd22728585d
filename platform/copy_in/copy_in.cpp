/*
 * Copies a regular file into a folder by way of a temporary entry and a rename. The name, source,
 * folder and target are settled in that order before anything is created, and the entries of the
 * folder are then reached through its open descriptor, so they all land in the same folder even if
 * its path changes. The Fd objects close on every return, but the temporary entry has to be
 * unlinked by hand.
 */
#include "platform/copy_in/copy_in.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/files/fd.h"

namespace vomakl::files {
namespace {

bool validName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool writeAll(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may take fewer bytes than asked, so the rest goes round again: with 4096 of
        // 65536 written, 61440 remain.
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

bool copyBytes(int from, int to) {
    char buf[64 * 1024];
    for (;;) {
        const ssize_t r = ::read(from, buf, sizeof buf);
        if (r < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (r == 0) {
            return true;
        }
        if (!writeAll(to, buf, static_cast<std::size_t>(r))) {
            return false;
        }
    }
}

// What stands under the name: nothing (true, exists false), a regular file (true, exists
// true), or something the copy must not touch (false).
bool targetUsable(int dir, const std::string& name, bool& exists, struct stat& st) {
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        exists = false;
        // Only ENOENT shows that the name is free; after any other error nothing is known about
        // the entry, so the copy stops.
        return errno == ENOENT;
    }
    exists = true;
    return S_ISREG(st.st_mode);
}

}  // namespace

CopyInResult copyIntoFolder(const std::string& sourcePath, const std::string& folder,
                            const std::string& name) {
    if (!validName(name)) {
        return CopyInResult::BadName;
    }
    // O_NONBLOCK keeps the open of a pipe without a writer from waiting. The type is then read
    // from the open descriptor, so the file checked is the file copied.
    Fd src(::open(sourcePath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat srcStat {};
    if (!src || ::fstat(src.get(), &srcStat) != 0 || !S_ISREG(srcStat.st_mode)) {
        return CopyInResult::SourceUnusable;
    }
    Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir) {
        return CopyInResult::Failed;
    }
    bool exists = false;
    struct stat dstStat {};
    if (!targetUsable(dir.get(), name, exists, dstStat)) {
        return CopyInResult::TargetUnusable;
    }
    // Device and inode together identify a file, so a hard link or another path to it is caught
    // too.
    if (exists && dstStat.st_dev == srcStat.st_dev && dstStat.st_ino == srcStat.st_ino) {
        return CopyInResult::SameFile;
    }

    // A fresh name of our own: O_EXCL with O_NOFOLLOW never opens what someone else put there.
    std::random_device entropy;
    std::string tmp;
    int out = -1;
    for (int attempt = 0; attempt < 100 && out < 0; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(entropy()));
        tmp = ".vomakl-copy-" + std::string(suffix) + ".tmp";
        out = ::openat(dir.get(), tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       0666);
        // Only a name already taken is worth another random suffix.
        if (out < 0 && errno != EEXIST) {
            return CopyInResult::Failed;
        }
    }
    if (out < 0) {
        return CopyInResult::Failed;
    }
    Fd dst(out);
    bool ok = copyBytes(src.get(), dst.get()) && ::fsync(dst.get()) == 0;
    // close() stands first so that it runs even after a failed copy, and its result counts as
    // well.
    ok = dst.close() && ok;
    // Looked at again just before the rename: what was put there meanwhile stays alone too.
    ok = ok && targetUsable(dir.get(), name, exists, dstStat) &&
         ::renameat(dir.get(), tmp.c_str(), dir.get(), name.c_str()) == 0;
    if (!ok) {
        ::unlinkat(dir.get(), tmp.c_str(), 0);
        // After a failed copy these values are still those of the first check, which gives Failed;
        // only the second look can turn up another kind of entry.
        return exists && !S_ISREG(dstStat.st_mode) ? CopyInResult::TargetUnusable
                                                   : CopyInResult::Failed;
    }
    ::fsync(dir.get());  // the new name reaches the disk or the server
    return CopyInResult::Copied;
}

}  // namespace vomakl::files
