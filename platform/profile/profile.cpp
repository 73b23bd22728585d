#include "platform/profile/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include "platform/profile/profile_text.h"

namespace vomakl::profile {
namespace {

// A descriptor closed on every way out.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded (it may report a late write error).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

std::string cut(std::string_view v, std::size_t bufferSize) {
    v = v.substr(0, v.find('\0'));
    if (bufferSize == 0) {
        return {};
    }
    return std::string(v.substr(0, std::min(v.size(), bufferSize - 1)));
}

// The whole file behind fd, or nullopt when it cannot be read or exceeds MAX_FILE_SIZE.
std::optional<std::string> readAll(int fd) {
    std::string content;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            return content;
        }
        content.append(buffer, static_cast<std::size_t>(n));
        if (content.size() > MAX_FILE_SIZE) {
            return std::nullopt;
        }
    }
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Replaces the file at path by content through a temporary file in the same folder, so
// that the file is always either the old text or the new one.
bool replaceFile(const std::string& path, std::string_view content, mode_t mode) {
    std::string tempPath = path + ".XXXXXX";
    Fd temp(::mkostemp(tempPath.data(), O_CLOEXEC));
    if (!temp) {
        return false;
    }
    // The other player may run under another user id: keep the file's permissions.
    ::fchmod(temp.get(), mode);
    if (!writeAll(temp.get(), content) || ::fsync(temp.get()) != 0 || !temp.close() ||
        ::rename(tempPath.c_str(), path.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return false;
    }
    // Make the rename itself durable; folders that cannot be synced are left as they are.
    Fd folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) {
        ::fsync(folder.get());
    }
    return true;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::string readString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t bufferSize) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::size_t>(st.st_size) > MAX_FILE_SIZE) {
        return cut(defaultValue, bufferSize);
    }
    const std::optional<std::string> content = readAll(fd.get());
    if (!content) {
        return cut(defaultValue, bufferSize);
    }
    const std::optional<std::string_view> value = findValue(*content, section, key);
    return cut(value ? *value : defaultValue, bufferSize);
}

bool writeString(const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value) {
    if (!isValidKey(key)) {
        return false;
    }
    // Each pass that finds the file replaced under its lock starts over; a writer that keeps
    // losing that race gives up and leaves the retry to its caller.
    for (int pass = 0; pass < 8; ++pass) {
        Fd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
        if (!fd) {
            return false;
        }
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0;
        lock.l_len = 0;  // the whole file, however long it grows
        if (::fcntl(fd.get(), F_OFD_SETLK, &lock) != 0) {
            return false;
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(fd.get(), &held) != 0) {
            return false;
        }
        if (::stat(path.c_str(), &named) != 0 || !sameFile(held, named)) {
            continue;  // another writer renamed its new file over the one we locked
        }
        if (!S_ISREG(held.st_mode) || static_cast<std::size_t>(held.st_size) > MAX_FILE_SIZE) {
            return false;
        }
        const std::optional<std::string> content = readAll(fd.get());
        if (!content) {
            return false;
        }
        const std::string updated = setValue(*content, section, key, value);
        if (updated == *content) {
            return true;
        }
        return replaceFile(path, updated, held.st_mode & 07777);
    }
    return false;
}

}  // namespace vomakl::profile
