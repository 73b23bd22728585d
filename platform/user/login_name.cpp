/*
 * Asks the passwd database by real user id first and falls back to the name of the login session.
 * Both lookups turn a failure or an empty name into nullopt, so the second runs exactly when the
 * first has no usable name.
 */
#include "platform/user/login_name.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace vomakl::user {
namespace {

std::optional<std::string> fromUserDatabase() {
    const long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no limit to report; either way this is a first guess that
    // ERANGE doubles.
    std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 1024);
    // Entries with long fields need a larger buffer; give up at a size no sane entry needs.
    while (buffer.size() <= (1u << 20)) {
        passwd entry{};
        passwd* found = nullptr;
        const int rc = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (rc == ERANGE) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (rc != 0 || found == nullptr || found->pw_name == nullptr || *found->pw_name == '\0') {
            return std::nullopt;
        }
        // pw_name points into buffer, so the name is copied before buffer is destroyed.
        return std::string(found->pw_name);
    }
    return std::nullopt;
}

std::optional<std::string> fromLoginSession() {
    char name[256] = {};
    if (getlogin_r(name, sizeof name) != 0 || name[0] == '\0') {
        return std::nullopt;
    }
    return std::string(name);
}

}  // namespace

std::optional<std::string> loginName() {
    if (auto name = fromUserDatabase()) {
        return name;
    }
    return fromLoginSession();
}

}  // namespace vomakl::user
