#include "platform/mounts/mounts.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace vomakl::files {
namespace {

std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(sep, start);
        if (at == std::string_view::npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

bool isOctal(char c) {
    return c >= '0' && c <= '7';
}

// Mount points are written with blanks, tabs, line breaks and backslashes as \ooo.
std::string unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size() && isOctal(s[i + 1]) && isOctal(s[i + 2]) &&
            isOctal(s[i + 3])) {
            out.push_back(static_cast<char>(((s[i + 1] - '0') << 6) | ((s[i + 2] - '0') << 3) |
                                            (s[i + 3] - '0')));
            i += 3;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

struct MountLine {
    int id = -1;
    std::string mountPoint;
    std::string fsType;
    std::vector<std::string_view> options;  // the mount's and the super block's
};

std::optional<MountLine> parseLine(std::string_view line) {
    std::vector<std::string_view> f;
    for (std::string_view w : split(line, ' ')) {
        if (!w.empty()) {
            f.push_back(w);
        }
    }
    // id parent major:minor root mount-point options [optional...] - type source super
    std::size_t dash = 6;
    while (dash < f.size() && f[dash] != "-") {
        ++dash;
    }
    if (f.size() < 6 || dash + 1 >= f.size()) {
        return std::nullopt;
    }
    MountLine m;
    const auto [end, ec] = std::from_chars(f[0].data(), f[0].data() + f[0].size(), m.id);
    if (ec != std::errc{} || end != f[0].data() + f[0].size()) {
        return std::nullopt;
    }
    m.mountPoint = unescape(f[4]);
    m.fsType = std::string(f[dash + 1]);
    m.options = split(f[5], ',');
    if (dash + 3 < f.size()) {
        for (std::string_view o : split(f[dash + 3], ',')) {
            m.options.push_back(o);
        }
    }
    return m;
}

// The mount point covers path: equal to it, or a leading part ending at a '/'.
bool covers(std::string_view mountPoint, std::string_view path) {
    if (mountPoint == "/") {
        return !path.empty() && path[0] == '/';
    }
    return path.substr(0, mountPoint.size()) == mountPoint &&
           (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

bool hasOption(const MountLine& m, std::string_view name) {
    for (std::string_view o : m.options) {
        if (o == name) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> optionValue(const MountLine& m, std::string_view key) {
    for (std::string_view o : m.options) {
        if (o.size() > key.size() && o.substr(0, key.size()) == key && o[key.size()] == '=') {
            return std::string(o.substr(key.size() + 1));
        }
    }
    return std::nullopt;
}

// File systems on FUSE that are known to hand byte-range locks to their servers.
bool fuseForwardsLocks(std::string_view subtype) {
    return subtype == "glusterfs" || subtype == "ceph-fuse" || subtype == "ceph";
}

MountLocks classify(const MountLine& m) {
    MountLocks out;
    out.mountPoint = m.mountPoint;
    out.fsType = m.fsType;
    const std::string_view type = m.fsType;
    if (type == "nfs" || type == "nfs4") {
        const auto localLock = optionValue(m, "local_lock");
        if (hasOption(m, "nolock")) {
            out.reason = "nolock";
        } else if (localLock && (*localLock == "posix" || *localLock == "all")) {
            // "flock" keeps only whole-file locks local; byte-range locks still go out.
            out.reason = "local_lock=" + *localLock;
        }
    } else if (type == "cifs" || type == "smb3") {
        if (hasOption(m, "nobrl")) {
            out.reason = "nobrl";
        }
    } else if (type == "fuse" || type.substr(0, 5) == "fuse.") {
        // fuseblk is a disk of this machine, where local locks are all there is.
        if (!(type.size() > 5 && fuseForwardsLocks(type.substr(5)))) {
            out.reason = "fuse";
        }
    }
    out.local = !out.reason.empty();
    return out;
}

}  // namespace

std::optional<MountLocks> mountLocksFor(std::string_view mountinfo, std::optional<int> mountId,
                                        std::string_view path) {
    std::optional<MountLine> byId;
    std::optional<MountLine> byPath;
    for (std::string_view line : split(mountinfo, '\n')) {
        std::optional<MountLine> m = parseLine(line);
        if (!m) {
            continue;
        }
        if (mountId && m->id == *mountId) {
            byId = m;
        }
        if (covers(m->mountPoint, path) &&
            (!byPath || m->mountPoint.size() >= byPath->mountPoint.size())) {
            byPath = std::move(m);
        }
    }
    // The id is exact, even where a later mount hides part of a path; the path is the
    // fallback of a kernel that does not tell ids.
    if (byId) {
        return classify(*byId);
    }
    if (byPath) {
        return classify(*byPath);
    }
    return std::nullopt;
}

std::optional<MountLocks> folderMountLocks(const std::string& folder) {
    std::ifstream in("/proc/self/mountinfo", std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    char real[PATH_MAX];
    if (::realpath(folder.empty() ? "." : folder.c_str(), real) == nullptr) {
        return std::nullopt;
    }
    std::optional<int> mountId;
#ifdef STATX_MNT_ID
    struct statx sx {};
    if (::statx(AT_FDCWD, real, 0, STATX_MNT_ID, &sx) == 0 && (sx.stx_mask & STATX_MNT_ID) != 0) {
        mountId = static_cast<int>(sx.stx_mnt_id);
    }
#endif
    return mountLocksFor(text, mountId, real);
}

}  // namespace vomakl::files
