#include "platform/files/removal.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace vomakl::files {
namespace {

// How often a step the share refuses is tried, with a pause of 1 to 3 ms after each.
constexpr int REFUSED_ATTEMPTS = 20;
// Exchange files are a few hundred bytes; anything larger is compared by its size and start.
constexpr std::size_t COMPARED_BYTES = 64 * 1024;

void count(OpCounts* c, std::uint64_t OpCounts::*field) {
    if (c != nullptr) {
        ++(c->*field);
    }
}

void pauseAfter(const PauseFn& pause, int attempt) {
    if (pause) {
        pause(1 + attempt % 3);
    }
}

struct Content {
    bool ok = false;
    std::int64_t size = -1;
    std::string start;

    bool operator==(const Content& o) const {
        return ok && o.ok && size == o.size && start == o.start;
    }
};

Content contentOf(SharedFile& file) {
    Content c;
    c.size = file.size();
    c.start.resize(COMPARED_BYTES);
    const long n = file.readSome(0, c.start.data(), c.start.size());
    c.ok = c.size >= 0 && n >= 0;
    c.start.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return c;
}

// An operation tried again while the share refuses it: 0, or the error that stopped it.
template <class Op>
int whileRefused(const PauseFn& pause, Op op) {
    int error = 0;
    for (int attempt = 0; attempt < REFUSED_ATTEMPTS; ++attempt) {
        if (op() == 0) {
            return 0;
        }
        error = errno;
        if (!refusedWhileOpen(error)) {
            return error;
        }
        pauseAfter(pause, attempt);
    }
    return error;
}

int unlinkWhileRefused(const std::string& path, const PauseFn& pause, OpCounts* counts) {
    return whileRefused(pause, [&] {
        count(counts, &OpCounts::unlinks);
        return ::unlink(path.c_str());
    });
}

int renameWhileRefused(const std::string& from, const std::string& to, const PauseFn& pause,
                       OpCounts* counts) {
    return whileRefused(pause, [&] {
        count(counts, &OpCounts::renames);
        return ::rename(from.c_str(), to.c_str());
    });
}

// Moves the file aside back under its name, unless a file has that name again: that one is
// newer still. False when it could not be put back.
bool putBack(const std::string& aside, const std::string& path, const PauseFn& pause,
             OpCounts* counts) {
    count(counts, &OpCounts::renames);
    if (::renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS && !refusedWhileOpen(errno)) {
        return false;  // EEXIST: the peer has made a newer file meanwhile
    }
    // A file system without a rename that never replaces (FUSE mounts): look, then rename.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 || errno != ENOENT) {
        return false;
    }
    return renameWhileRefused(aside, path, pause, counts) == 0;
}

// The removal tried while the file is still held: 0 (and the file closed), or the error.
int removeWhileHeld(SharedFile& file) {
    count(file.counts(), &OpCounts::unlinks);
    if (::unlink(file.path().c_str()) == 0) {
        file.close();
        return 0;
    }
    return errno;
}

Removal failure(int error) {
    return error == ENOENT ? Removal::Missing : Removal::Failed;
}

}  // namespace

bool refusedWhileOpen(int error) {
    return error == EBUSY || error == ETXTBSY;
}

std::string asidePath(const std::string& path) {
    return path + ".taken";
}

Removal removeClosedFile(const std::string& path, const PauseFn& pause, OpCounts* counts) {
    const int error = unlinkWhileRefused(path, pause, counts);
    return error == 0 ? Removal::Removed : failure(error);
}

Removal removeHeldFile(SharedFile& file, const PauseFn& pause) {
    if (!file.isOpen()) {
        return Removal::Failed;
    }
    const std::string path = file.path();
    OpCounts* counts = file.counts();
    const int refusal = removeWhileHeld(file);
    if (refusal == 0) {
        return Removal::Removed;
    }
    if (!refusedWhileOpen(refusal)) {
        file.close();
        return failure(refusal);
    }
    // The share keeps open files: note what was read, and let go of it.
    const Content read = contentOf(file);
    file.close();
    const std::string aside = asidePath(path);
    if (const int error = renameWhileRefused(path, aside, pause, counts); error != 0) {
        return failure(error);
    }
    Content moved;
    if (SharedFile a = openFile(aside, Access::Read, false, counts); a.isOpen()) {
        moved = contentOf(a);
    }
    if (moved == read) {
        return removeClosedFile(aside, pause, counts) == Removal::Removed ? Removal::Removed
                                                                          : Removal::Failed;
    }
    // Written again after the read (or swapped for something that is not a file at all): it
    // goes back, unless an even newer file has the name by now.
    if (!putBack(aside, path, pause, counts)) {
        removeClosedFile(aside, pause, counts);
    }
    return Removal::KeptNewer;
}

Removal removeOnLeaving(SharedFile& file, const PauseFn& pause) {
    if (!file.isOpen()) {
        return Removal::Failed;
    }
    const std::string path = file.path();
    const int refusal = removeWhileHeld(file);
    if (refusal == 0) {
        return Removal::Removed;
    }
    OpCounts* counts = file.counts();
    file.close();
    if (!refusedWhileOpen(refusal)) {
        return failure(refusal);
    }
    // Closed first, then removed by name: whoever opened the file since holds it, and the
    // share refuses the removal as long as they do.
    return removeClosedFile(path, pause, counts);
}

}  // namespace vomakl::files
