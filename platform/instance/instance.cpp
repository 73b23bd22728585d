/*
 * Turns a lock on one per-user file into a movable guard. The path comes from the environment or
 * the user id; the file is opened and checked, a non-blocking lock is tried, and the outcome
 * becomes the guard's state. The lock lasts as long as the open descriptor, so one guard at a time
 * owns it.
 */
#include "platform/instance/instance.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace vomakl::instance {

std::string lockFilePath(const char* runtimeDir, unsigned uid) {
    if (runtimeDir != nullptr && runtimeDir[0] == '/') {
        std::string path(runtimeDir);
        // "/run/user/7" and "/run/user/7/" give the same lock path.
        if (path.back() != '/') {
            path += '/';
        }
        return path + "h_VOMAK_PrevInstance.lock";
    }
    return "/tmp/h_VOMAK_PrevInstance-" + std::to_string(uid) + ".lock";
}

InstanceGuard InstanceGuard::acquire() {
    return acquireAt(lockFilePath(std::getenv("XDG_RUNTIME_DIR"), ::getuid()));
}

InstanceGuard InstanceGuard::acquireAt(const std::string& lockFile) {
    // No symbolic links and only a file of our own: in the shared temporary folder another
    // user could otherwise plant a file whose lock keeps us from starting.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return InstanceGuard(-1, State::Unavailable);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return InstanceGuard(-1, State::Unavailable);
    }
    // The zeroed start and length cover the whole file, and open-file-description locks require
    // the zeroed l_pid.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        // errno is read before close, which may overwrite it.
        const bool taken = errno == EAGAIN || errno == EACCES;
        ::close(fd);
        return InstanceGuard(-1, taken ? State::OtherInstance : State::Unavailable);
    }
    return InstanceGuard(fd, State::Held);
}

// The source keeps -1, so its destructor cannot close the descriptor and drop the lock.
InstanceGuard::InstanceGuard(InstanceGuard&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(std::exchange(other.state_, State::Unavailable)) {}

InstanceGuard& InstanceGuard::operator=(InstanceGuard&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::Unavailable);
    }
    return *this;
}

InstanceGuard::~InstanceGuard() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace vomakl::instance
