#include "platform/profile/profile_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/files/fd.h"
#include "platform/files/folder_names.h"
#include "platform/files/removal.h"
#include "platform/files/safe_open.h"

namespace vomakl::profile::store {
namespace {

using files::Fd;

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

bool writeAllAt(int fd, std::string_view data) {
    off_t at = 0;
    while (!data.empty()) {
        const ssize_t n = ::pwrite(fd, data.data(), data.size(), at);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return true;
}

// Makes renames and removals in the folder durable; folders that cannot be synced are
// left as they are.
void syncFolder(const std::string& path) {
    Fd folder(::open(files::folderPart(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) {
        ::fsync(folder.get());
    }
}

bool rewriteInPlace(int fd, std::string_view content) {
    return writeAllAt(fd, content) && ::ftruncate(fd, static_cast<off_t>(content.size())) == 0 &&
           ::fsync(fd) == 0;
}

// name is "<base>." and six letters or digits, as mkostemp makes them.
bool isTemporaryName(std::string_view name, std::string_view base) {
    constexpr std::size_t SUFFIX = 6;
    if (name.size() != base.size() + 1 + SUFFIX || name.substr(0, base.size()) != base ||
        name[base.size()] != '.') {
        return false;
    }
    for (const char c : name.substr(base.size() + 1)) {
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!alnum) {
            return false;
        }
    }
    return true;
}

// A reader of the settings may hold the pending file for a moment, and a share refuses to
// remove it meanwhile.
files::Removal removePending(const std::string& pending) {
    return files::removeClosedFile(
        pending, [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); },
        nullptr);
}

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

}  // namespace

std::string pendingPath(const std::string& path) {
    return path + ".pending";
}

std::optional<std::string> readFrom(int fd, std::size_t maxBytes) {
    std::string content;
    char buffer[16384];
    off_t at = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            return content;
        }
        if (static_cast<std::size_t>(n) > maxBytes - content.size()) {
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

void removeLeftovers(const std::string& path, std::time_t now) {
    const std::string base = files::namePart(path);
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(files::folderPart(path).c_str()));
    if (!dir) {
        return;
    }
    const int dirFd = ::dirfd(dir.get());
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!isTemporaryName(entry->d_name, base)) {
            continue;
        }
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_mtime > now - LEFTOVER_AGE_S) {
            continue;
        }
        // Should the entry be swapped for a link meanwhile, unlinkat removes the link
        // itself, never what it points to.
        ::unlinkat(dirFd, entry->d_name, 0);
    }
}

namespace {

// The pending file's image, or nullopt when there is none of ours.
std::optional<std::string> readPending(const std::string& path, std::size_t maxBytes) {
    const files::RegularOpen p = files::openRegularExact(pendingPath(path), files::Access::Read);
    if (p.fd < 0) {
        return std::nullopt;
    }
    Fd held(p.fd);
    return readFrom(held.get(), 2 * maxBytes + 16);
}

}  // namespace

std::optional<std::string> readText(const std::string& path, std::size_t maxBytes) {
    // The pending file is looked at before and after the file is read: a rewrite that began
    // or ended during the read shows in one of the two looks.
    const std::optional<std::string> before = readPending(path, maxBytes);
    std::string file;
    if (!files::readWholeFile(path, maxBytes, file)) {
        return std::nullopt;
    }
    const std::optional<std::string> after = readPending(path, maxBytes);
    for (const std::optional<std::string>* image : {&before, &after}) {
        const std::optional<Pending> pending = *image ? parsePending(**image) : std::nullopt;
        if (pending && isMidRewrite(file, *pending)) {
            return std::string(pending->next);
        }
    }
    return file;
}

bool finishPendingRewrite(const std::string& path, int fd, std::size_t maxBytes) {
    const std::string pending = pendingPath(path);
    const files::RegularOpen p = files::openRegularExact(pending, files::Access::Read);
    if (p.fd < 0) {
        if (p.error != ENOENT) {
            // Not our file (a link, a FIFO...): it holds no text of ours; readers ignore it.
            ::unlink(pending.c_str());
        }
        return true;
    }
    std::optional<std::string> image;
    {
        const Fd held(p.fd);
        image = readFrom(held.get(), 2 * maxBytes + 16);
    }
    // Closed before it is removed: a share refuses to remove a file that is open, ours
    // included. Only writers, who hold the lock we hold, make or remove it.
    const std::optional<Pending> texts = image ? parsePending(*image) : std::nullopt;
    const std::optional<std::string> file = readFrom(fd, maxBytes);
    if (!file) {
        return false;
    }
    // A file changed since (the other player's program writes without our lock) keeps its
    // change, and the cut-off write is dropped.
    if (texts && isMidRewrite(*file, *texts) && *file != texts->next &&
        !rewriteInPlace(fd, texts->next)) {
        return false;
    }
    if (removePending(pending) == files::Removal::Failed) {
        return false;
    }
    syncFolder(path);
    return true;
}

namespace {

// A new file beside path, named "<path>.XXXXXX", holding content, flushed; its name, or
// empty on failure (nothing left behind).
std::string writeTemporary(const std::string& path, std::string_view content, unsigned mode) {
    std::string tempPath = path + ".XXXXXX";
    Fd temp(::mkostemp(tempPath.data(), O_CLOEXEC));
    if (!temp) {
        return {};
    }
    // The other player may run under another user id: keep the file's permissions.
    ::fchmod(temp.get(), static_cast<mode_t>(mode));
    if (!writeAll(temp.get(), content) || ::fsync(temp.get()) != 0 || !temp.close()) {
        ::unlink(tempPath.c_str());
        return {};
    }
    return tempPath;
}

}  // namespace

bool replaceText(const std::string& path, const std::string& named, int fd, std::string_view old,
                 std::string_view content, unsigned mode) {
    // Temporary files take the game's own spelling, whatever the file's own is.
    const std::string tempPath = writeTemporary(path, content, mode);
    if (tempPath.empty()) {
        return false;
    }
    if (::rename(tempPath.c_str(), named.c_str()) == 0) {
        syncFolder(path);
        return true;
    }
    ::unlink(tempPath.c_str());
    // The server refused the rename over the open file (SMB may): rewrite it in place. The
    // old and the new text wait as the pending file meanwhile, so that readers can tell a
    // half-rewritten file and take the new text, and the next writer finishes the rewrite
    // should this one be killed half way.
    const std::string pendingTemp = writeTemporary(path, pendingImage(old, content), mode);
    if (pendingTemp.empty()) {
        return false;
    }
    const std::string pending = pendingPath(path);
    if (::rename(pendingTemp.c_str(), pending.c_str()) != 0) {
        ::unlink(pendingTemp.c_str());
        return false;
    }
    syncFolder(path);
    if (!rewriteInPlace(fd, content)) {
        return false;
    }
    // Should a reader hold it for too long, the next writer removes it.
    removePending(pending);
    syncFolder(path);
    return true;
}

}  // namespace vomakl::profile::store
