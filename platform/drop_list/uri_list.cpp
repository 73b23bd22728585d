// A text/uri-list as a desktop drop carries it.

#include "platform/drop_list/file_drop.h"

namespace vomakl::ui {
namespace {

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Only s is folded, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (lower(s[i]) != prefix[i]) {
            return false;
        }
    }
    return true;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = lower(c);
    return (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
}

std::optional<std::string> decodePath(std::string_view p) {
    std::string out;
    out.reserve(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '%') {
            // Both digits must lie within the view: "%4" has size 2 and fails at i = 0, while
            // "%41" has size 3 and gives 4 * 16 + 1 = 65, an 'A'.
            if (i + 2 >= p.size()) {
                return std::nullopt;
            }
            const int hi = hexValue(p[i + 1]);
            const int lo = hexValue(p[i + 2]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            c = static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        // Tested after decoding, so that "%00" is caught as well as a raw zero byte, which would
        // cut the path short in a C call.
        if (c == '\0') {
            return std::nullopt;
        }
        out += c;
    }
    return out;
}

// A file: URI of this machine: "file:///path", "file://localhost/path" or "file:/path".
std::optional<std::string> localPath(std::string_view uri) {
    if (!startsWithNoCase(uri, "file:")) {
        return std::nullopt;
    }
    std::string_view rest = uri.substr(5);
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        // The host ends at the first slash, which stays in rest as the start of the path:
        // "localhost/tmp/a" splits at 9, and "/tmp/a" at 0 with an empty host.
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view host = rest.substr(0, slash);
        // The size test makes the prefix match a whole match; without it "localhosts" would pass.
        if (!host.empty() && !(host.size() == 9 && startsWithNoCase(host, "localhost"))) {
            return std::nullopt;
        }
        rest.remove_prefix(slash);
    }
    if (rest.empty() || rest[0] != '/') {
        return std::nullopt;
    }
    // A query or fragment is no part of a file's name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    // Decoding comes after the cut, so an escaped "%23" or "%3F" stays in the name as '#' or '?'.
    return decodePath(rest);
}

}  // namespace

std::optional<std::string> firstLocalFile(std::string_view list) {
    while (!list.empty()) {
        const std::size_t end = list.find('\n');
        std::string_view line = list.substr(0, end);
        // A last line without a newline leaves the list empty, which ends the loop.
        list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.remove_suffix(1);
        }
        while (!line.empty() && line.front() == ' ') {
            line.remove_prefix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // A line that yields no path does not end the search; the next one is tried.
        if (auto path = localPath(line)) {
            return path;
        }
    }
    return std::nullopt;
}

}  // namespace vomakl::ui
