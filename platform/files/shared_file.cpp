/*
 * Wraps the descriptor of one shared file in a move-only handle and builds the locked open on top
 * of it. openFile and openOrCreate take a descriptor from openRegular and pass it, with the
 * entry's own spelling and a counter pointer, into a SharedFile. Reads and writes then go by
 * absolute offset, so no file position matters. Locks belong to the open itself and end with
 * unlock or close. The OpCounts is borrowed and must outlive its handles, because the destructor
 * still counts a close through it.
 */
#include "platform/files/shared_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <utility>

namespace vomakl::files {
namespace {

// The member pointer picks which counter goes up; a null c turns counting off.
void count(OpCounts* c, std::uint64_t OpCounts::*field) {
    if (c != nullptr) {
        ++(c->*field);
    }
}

// Offsets count from the start of the file. Length 0 means no upper end, so rangeOf(0, 0, F_WRLCK)
// also covers bytes appended later.
struct flock rangeOf(std::int64_t offset, std::int64_t length, short type) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(offset);
    fl.l_len = static_cast<off_t>(length);
    fl.l_pid = 0;  // must be 0 for open-file-description locks
    return fl;
}

// Reads until size bytes, the end of the file or an error. Returns the count, -1 on error.
long readUpTo(int fd, std::int64_t offset, void* data, std::size_t size) {
    auto* p = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        // A short transfer continues where it stopped: with offset 100 and size 10, a first read
        // of 4 bytes is followed by one for 6 bytes at 104.
        const ssize_t n = ::pread(fd, p + done, size - done,
                                  static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
}

// After an error got is 0, even if earlier passes already put bytes into data.
bool readAll(int fd, std::int64_t offset, void* data, std::size_t size, std::size_t* got) {
    const long n = readUpTo(fd, offset, data, size);
    if (got != nullptr) {
        *got = n < 0 ? 0 : static_cast<std::size_t>(n);
    }
    // The sign is tested first, since -1 cast to size_t would become a huge count.
    return n >= 0 && static_cast<std::size_t>(n) == size;
}

}  // namespace

SharedFile::~SharedFile() {
    close();
}

// The source is left with -1, so its destructor closes nothing and the descriptor keeps a single
// owner.
SharedFile::SharedFile(SharedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), counts_(other.counts_) {}

SharedFile& SharedFile::operator=(SharedFile&& other) noexcept {
    if (this != &other) {
        // Closing comes before counts_ is replaced, so the old file's close goes to the old file's
        // counter. Without the self-move test above, this would close the very file being kept.
        close();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        counts_ = other.counts_;
    }
    return *this;
}

bool SharedFile::readAt(std::int64_t offset, void* data, std::size_t size, std::size_t* got) {
    if (got != nullptr) {
        *got = 0;
    }
    if (fd_ < 0) {
        return false;
    }
    count(counts_, &OpCounts::reads);
    return readAll(fd_, offset, data, size, got);
}

long SharedFile::readSome(std::int64_t offset, void* data, std::size_t size) {
    if (fd_ < 0) {
        return -1;
    }
    count(counts_, &OpCounts::reads);
    return readUpTo(fd_, offset, data, size);
}

bool SharedFile::writeAt(std::int64_t offset, const void* data, std::size_t size) {
    if (fd_ < 0) {
        return false;
    }
    count(counts_, &OpCounts::writes);
    const auto* p = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd_, p + done, size - done,
                                   static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too, otherwise the loop could spin without progress. Parts
        // written before a failure stay in the file.
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::int64_t SharedFile::size() {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
        return -1;
    }
    count(counts_, &OpCounts::stats);
    return static_cast<std::int64_t>(st.st_size);
}

bool SharedFile::syncData() {
    if (fd_ < 0) {
        return false;
    }
    count(counts_, &OpCounts::syncs);
    return ::fdatasync(fd_) == 0;
}

bool SharedFile::sync() {
    if (fd_ < 0) {
        return false;
    }
    count(counts_, &OpCounts::syncs);
    return ::fsync(fd_) == 0;
}

// The kernel wants a descriptor open for reading for a shared lock and one open for writing for an
// exclusive lock; a mismatch ends as Failed. Locking a range this open already holds converts the
// lock instead of conflicting with it.
LockResult SharedFile::lock(std::int64_t offset, std::int64_t length, LockKind kind) {
    if (fd_ < 0) {
        return LockResult::Failed;
    }
    count(counts_, &OpCounts::locks);
    struct flock fl = rangeOf(offset, length, kind == LockKind::Shared ? F_RDLCK : F_WRLCK);
    if (::fcntl(fd_, F_OFD_SETLK, &fl) == 0) {
        return LockResult::Locked;
    }
    // EACCES is how some servers (and POSIX) say "held by another".
    if (errno == EAGAIN || errno == EACCES || errno == EINTR) {
        return LockResult::Busy;
    }
    return LockResult::Failed;
}

bool SharedFile::unlock(std::int64_t offset, std::int64_t length) {
    if (fd_ < 0) {
        return false;
    }
    count(counts_, &OpCounts::unlocks);
    struct flock fl = rangeOf(offset, length, F_UNLCK);
    return ::fcntl(fd_, F_OFD_SETLK, &fl) == 0;
}

bool SharedFile::lockedByOthers(std::int64_t offset, std::int64_t length, LockKind kind) {
    if (fd_ < 0) {
        return false;
    }
    count(counts_, &OpCounts::locks);
    struct flock fl = rangeOf(offset, length, kind == LockKind::Shared ? F_RDLCK : F_WRLCK);
    // The kernel overwrites fl with a conflicting lock, or sets only its type to F_UNLCK when
    // there is none. This open's own locks never conflict. False also covers a closed file or a
    // failed query, so it does not prove the range free.
    if (::fcntl(fd_, F_OFD_GETLK, &fl) != 0) {
        return false;
    }
    return fl.l_type != F_UNLCK;
}

bool SharedFile::stillNamedByPath() {
    if (fd_ < 0) {
        return false;
    }
    count(counts_, &OpCounts::stats);
    struct stat mine {};
    struct stat named {};
    if (::fstat(fd_, &mine) != 0 || ::lstat(path_.c_str(), &named) != 0) {
        return false;
    }
    // Device and inode together identify a file, so a new file under the old name compares
    // unequal. As lstat does not follow links, a symlink put in its place does too.
    return mine.st_dev == named.st_dev && mine.st_ino == named.st_ino && mine.st_nlink > 0;
}

void SharedFile::close() {
    if (fd_ >= 0) {
        count(counts_, &OpCounts::closes);
        ::close(fd_);  // releases every lock of this open
        // Makes a second close, such as the destructor's after an explicit one, do nothing.
        fd_ = -1;
    }
}

SharedFile openFile(const std::string& path, Access access, bool create, OpCounts* counts,
                    int* error) {
    SharedFile f;
    // Counted once per call, even if the open fails or openRegular tries several times.
    count(counts, &OpCounts::opens);
    RegularOpen r = openRegular(path, access, create ? Create::IfMissing : Create::No);
    if (error != nullptr) {
        *error = r.error;
    }
    if (r.fd >= 0) {
        f.fd_ = r.fd;
        f.path_ = std::move(r.path);
        f.counts_ = counts;
    }
    return f;
}

CreateResult openOrCreate(const std::string& path, OpCounts* counts) {
    CreateResult r;
    count(counts, &OpCounts::opens);
    // Creation is exclusive, so "created" is exact; a file whose last user removes it while
    // we look is looked for again inside openRegular.
    RegularOpen opened = openRegular(path, Access::ReadWrite, Create::IfMissing);
    r.error = opened.error;
    if (opened.fd >= 0) {
        r.file.fd_ = opened.fd;
        r.file.path_ = std::move(opened.path);
        r.file.counts_ = counts;
        r.created = opened.created;
    }
    return r;
}

LockedOpen openLocked(const std::string& path, Access access, OpCounts* counts) {
    LockedOpen r;
    const bool forReading = access == Access::Read;
    // Each pass opens, locks and only then checks the name; a check before the lock would miss a
    // removal in between. When the check fails, f goes out of scope and drops its descriptor and
    // lock before the next pass.
    for (int attempt = 0; attempt < 3; ++attempt) {
        int error = 0;
        SharedFile f = openFile(path, access, !forReading, counts, &error);
        if (!f.isOpen()) {
            r.error = error;
            // A share that enforces the peer's open without sharing refuses ours meanwhile.
            r.status = error == ENOENT                    ? LockedStatus::Missing
                       : error == EBUSY || error == ETXTBSY ? LockedStatus::Busy
                                                            : LockedStatus::Failed;
            return r;
        }
        const LockResult lock = f.lock(0, 0, forReading ? LockKind::Shared : LockKind::Exclusive);
        if (lock != LockResult::Locked) {
            r.status = lock == LockResult::Busy ? LockedStatus::Busy : LockedStatus::Failed;
            // Any lock failure other than Busy is reported as ENOLCK, whatever errno fcntl left.
            r.error = lock == LockResult::Busy ? EBUSY : ENOLCK;
            return r;
        }
        if (f.stillNamedByPath()) {
            // The lock moves along with the descriptor; f is left empty, so its destructor
            // releases nothing.
            r.file = std::move(f);
            r.status = LockedStatus::Ok;
            r.error = 0;
            return r;
        }
        // The reader removed the file we opened before we had the lock: a write would land
        // in a file nobody can see any more.
    }
    // The name changed under all three passes; Busy tells the caller that trying later may work.
    r.status = LockedStatus::Busy;
    r.error = EBUSY;
    return r;
}

bool readFresh(const std::string& path, std::int64_t offset, void* data, std::size_t size,
               OpCounts* counts) {
    count(counts, &OpCounts::opens);
    // No SharedFile owns this descriptor, so it is closed by hand below. That close leaves locks
    // held through other opens alone, even in this process.
    const RegularOpen r = openRegular(path, Access::Read, Create::No);
    if (r.fd < 0) {
        return false;
    }
    count(counts, &OpCounts::reads);
    const bool ok = readAll(r.fd, offset, data, size, nullptr);
    count(counts, &OpCounts::closes);
    ::close(r.fd);
    return ok;
}

bool removeFile(const std::string& path, OpCounts* counts) {
    count(counts, &OpCounts::unlinks);
    return removeEntry(path);
}

bool fileExists(const std::string& path) {
    struct stat st {};
    // When nothing matches, resolveName gives path back and lstat fails on it, so the answer is
    // false. A symlink is examined itself and is not a regular file.
    return ::lstat(resolveName(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string joinPath(const std::string& folder, const std::string& name) {
    // Must come before back(), which is undefined on an empty string.
    if (folder.empty()) {
        return name;
    }
    if (folder.back() == '/') {
        return folder + name;
    }
    return folder + "/" + name;
}

}  // namespace vomakl::files
