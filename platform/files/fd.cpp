/*
 * Hands a descriptor on or closes it through std::exchange, which leaves -1 behind, so a second
 * close() does nothing.
 */
#include "platform/files/fd.h"

#include <unistd.h>

#include <utility>

namespace vomakl::files {

Fd::Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Fd& Fd::operator=(Fd&& other) noexcept {
    // Without this test a self-move would close the descriptor.
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

Fd::~Fd() {
    close();
}

bool Fd::close() {
    const int fd = std::exchange(fd_, -1);
    return fd < 0 || ::close(fd) == 0;
}

}  // namespace vomakl::files
