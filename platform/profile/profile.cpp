/*
 * Reads and changes single settings in a shared text file. A read takes no lock and works on one
 * snapshot from the store, falling back to the default. A write goes through open, lock, check of
 * the entry, clean-up, re-read, edit and replace in that order, since each step relies on the lock
 * taken before it. The descriptor carries that lock, so it stays open until the replacement is
 * done.
 */
#include "platform/profile/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>

#include "platform/files/fd.h"
#include "platform/files/safe_open.h"
#include "platform/profile/profile_store.h"
#include "platform/profile/profile_text.h"

namespace vomakl::profile {
namespace {

// A size of 0 is handled apart because bufferSize - 1 would wrap round to a huge length. With
// bufferSize 4, "hello" becomes "hel".
std::string cut(std::string_view v, std::size_t bufferSize) {
    v = v.substr(0, v.find('\0'));
    if (bufferSize == 0) {
        return {};
    }
    return std::string(v.substr(0, std::min(v.size(), bufferSize - 1)));
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

enum class Held { Locked, Busy, Replaced, Failed };

// Takes the writers' lock on the file open as fd and checks that the entry still names it.
Held lockNamed(int fd, const std::string& named, struct stat& held) {
    // Zeroing matters beyond tidiness: open file description locks demand l_pid 0. Such a lock
    // belongs to this open of the file, so a second open in the same process conflicts too.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(store::LOCK_BYTE);
    lock.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        return errno == EAGAIN || errno == EACCES || errno == EINTR ? Held::Busy : Held::Failed;
    }
    struct stat now {};
    // Taken after the lock, so the size and mode handed back are those of the locked file.
    if (::fstat(fd, &held) != 0) {
        return Held::Failed;
    }
    if (::lstat(named.c_str(), &now) != 0 || !sameFile(held, now)) {
        return Held::Replaced;  // another writer renamed its new file over the one we locked
    }
    return Held::Locked;
}

}  // namespace

std::string readString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t bufferSize) {
    const std::optional<std::string> content = store::readText(path, MAX_FILE_SIZE);
    if (!content) {
        return cut(defaultValue, bufferSize);
    }
    const std::optional<std::string_view> value = findValue(*content, section, key);
    return cut(value ? *value : defaultValue, bufferSize);
}

bool writeString(const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value) {
    // Checked before the open, which would otherwise create a file for a key that cannot be
    // stored.
    if (!isValidKey(key)) {
        return false;
    }
    // Each pass that finds the file replaced under its lock starts over; a writer that keeps
    // losing that race gives up and leaves the retry to its caller.
    for (int pass = 0; pass < 8; ++pass) {
        const files::RegularOpen opened =
            files::openRegular(path, files::Access::ReadWrite, files::Create::IfMissing);
        if (opened.fd < 0) {
            return false;
        }
        files::Fd fd(opened.fd);
        struct stat held {};
        switch (lockNamed(fd.get(), opened.path, held)) {
            case Held::Locked:
                break;
            case Held::Replaced:
                // Goes on with the for loop, opening the path afresh to reach the new file.
                continue;
            case Held::Busy:
            case Held::Failed:
                return false;
        }
        if (static_cast<std::size_t>(held.st_size) > MAX_FILE_SIZE) {
            return false;
        }
        store::removeLeftovers(path, std::time(nullptr));
        // Must precede the read below, or the edit would start from half-rewritten text.
        if (!store::finishPendingRewrite(path, fd.get(), MAX_FILE_SIZE)) {
            return false;
        }
        const std::optional<std::string> content = store::readFrom(fd.get(), MAX_FILE_SIZE);
        if (!content) {
            return false;
        }
        const std::string updated = setValue(*content, section, key, value);
        if (updated == *content) {
            return true;
        }
        // The mask drops the file type bits: 0100644 becomes 0644.
        return store::replaceText(path, opened.path, fd.get(), *content, updated,
                                  held.st_mode & 07777);
    }
    return false;
}

}  // namespace vomakl::profile
