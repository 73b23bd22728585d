/*
 * Looks up the last part of a path in a listing of its folder, comparing ASCII letters without
 * case. findWithoutCase cuts the path with namePart and folderPart, tests the entries with
 * sameNameWithoutCase and stops at the second match.
 */
#include "platform/files/folder_names.h"

#include <dirent.h>

#include <memory>

namespace vomakl::files {
namespace {

char foldAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

}  // namespace

bool sameNameWithoutCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldAscii(a[i]) != foldAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Cuts at the last '/': "a/b" gives "a" and "b" gives ".". For "/b" the cut would leave an empty
// string, so the root is returned instead.
std::string folderPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string namePart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

FoundName findWithoutCase(const std::string& path) {
    FoundName found;
    const std::string name = namePart(path);
    // The name is empty when path is empty or ends in '/', so there is nothing to compare.
    if (name.empty() || name == "." || name == "..") {
        return found;
    }
    const std::string folder = folderPart(path);
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) {
        return found;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view entryName(entry->d_name);
        if (entryName == "." || entryName == ".." || !sameNameWithoutCase(entryName, name)) {
            continue;
        }
        if (found.match == NameMatch::One) {
            found.match = NameMatch::Several;
            // Drops the first match's path, so path is set only together with One.
            found.path.clear();
            return found;
        }
        // With "d/S_USER.INF" the 10 bytes of the name come off the 12, leaving "d/" for the
        // entry's spelling.
        found.match = NameMatch::One;
        // The folder as given, so that a path without one stays relative.
        found.path = path.substr(0, path.size() - name.size()) + std::string(entryName);
    }
    return found;
}

}  // namespace vomakl::files
