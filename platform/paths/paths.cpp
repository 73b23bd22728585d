#include "platform/paths/paths.h"

#include <sys/stat.h>
#include <unistd.h>
#include <string_view>

namespace vomakl::paths {

std::string executablePath() {
    std::string path(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
        if (n < 0) {
            return {};
        }
        if (static_cast<std::size_t>(n) < path.size()) {
            path.resize(static_cast<std::size_t>(n));
            break;
        }
        path.resize(path.size() * 2);  // the link may have been cut: try a larger buffer
    }
    // The kernel marks an executable that is no longer there; the folder still is.
    constexpr std::string_view deleted = " (deleted)";
    struct stat st {};
    if (path.ends_with(deleted) && ::stat(path.c_str(), &st) != 0) {
        path.resize(path.size() - deleted.size());
    }
    return path;
}

}  // namespace vomakl::paths
