#include "platform/files/safe_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "platform/files/folder_names.h"

namespace vomakl::files {
namespace {

int accessFlags(Access access) {
    switch (access) {
        case Access::Read:
            return O_RDONLY;
        case Access::Write:
            return O_WRONLY;
        case Access::ReadWrite:
            break;
    }
    return O_RDWR;
}

// One open of exactly this name. O_NOFOLLOW refuses a symlink in the last component
// (ELOOP); with O_CREAT | O_EXCL a symlink, even a dangling one, is an existing entry
// (EEXIST), so creation never follows one either. O_NONBLOCK keeps a FIFO without a
// writer from hanging the open; it is cleared again once the file is known to be regular.
RegularOpen openOnce(const std::string& path, Access access, bool create) {
    RegularOpen r;
    int flags = accessFlags(access) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (create) {
        flags |= O_CREAT | O_EXCL;
    }
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        r.error = errno;
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.error = ERROR_NOT_REGULAR;
        ::close(fd);
        return r;
    }
    // A second name of the file may lie outside the folder: such a file is never written.
    if (access != Access::Read && st.st_nlink > 1) {
        r.error = ERROR_LINKED;
        ::close(fd);
        return r;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        r.error = errno;
        ::close(fd);
        return r;
    }
    r.fd = fd;
    r.created = create;
    r.path = path;
    return r;
}

}  // namespace

RegularOpen openRegular(const std::string& path, Access access, Create create) {
    // Between the search and the open another program may add or remove the file (the last
    // player leaving removes the slot file while a newcomer makes it): look again, as often
    // as such churn may need.
    RegularOpen r;
    for (int pass = 0; pass < 100; ++pass) {
        r = openOnce(path, access, false);
        if (r.fd >= 0 || r.error != ENOENT) {
            return r;
        }
        const FoundName found = findWithoutCase(path);
        if (found.match == NameMatch::Several) {
            r.error = ERROR_SEVERAL_NAMES;
            return r;
        }
        if (found.match == NameMatch::One) {
            r = openOnce(found.path, access, false);
            if (r.fd >= 0 || r.error != ENOENT) {
                return r;
            }
            continue;  // it went away meanwhile
        }
        if (create == Create::No) {
            return r;
        }
        r = openOnce(path, access, true);
        if (r.fd >= 0 || r.error != EEXIST) {
            return r;
        }
        // Made by someone else meanwhile (or a symlink sits there): look again.
    }
    return r;
}

RegularOpen openRegularExact(const std::string& path, Access access) {
    return openOnce(path, access, false);
}

bool readWholeFile(const std::string& path, std::size_t maxBytes, std::string& content,
                   int* error) {
    content.clear();
    RegularOpen r = openRegular(path, Access::Read, Create::No);
    int failure = r.error;
    if (r.fd >= 0) {
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(r.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                failure = errno;
                break;
            }
            if (n == 0) {
                break;
            }
            if (static_cast<std::size_t>(n) > maxBytes - content.size()) {
                failure = ERROR_TOO_LARGE;
                break;
            }
            content.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(r.fd);
    }
    if (error != nullptr) {
        *error = failure;
    }
    if (failure != 0) {
        content.clear();
        return false;
    }
    return true;
}

std::string resolveName(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 || errno != ENOENT) {
        return path;
    }
    const FoundName found = findWithoutCase(path);
    return found.match == NameMatch::One ? found.path : path;
}

bool removeEntry(const std::string& path) {
    if (::unlink(path.c_str()) == 0) {
        return true;
    }
    if (errno != ENOENT) {
        return false;
    }
    const FoundName found = findWithoutCase(path);
    return found.match == NameMatch::One && ::unlink(found.path.c_str()) == 0;
}

}  // namespace vomakl::files
