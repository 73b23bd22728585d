#include "platform/profile/profile.h"

#include <fstream>
#include <iterator>

#include "platform/text.h"

namespace vomakl::profile {
namespace {

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

std::string cut(std::string_view v, std::size_t bufferSize) {
    if (bufferSize == 0) {
        return {};
    }
    return std::string(v.substr(0, std::min(v.size(), bufferSize - 1)));
}

}  // namespace

std::string readString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t bufferSize) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return cut(defaultValue, bufferSize);
    }
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string_view rest(content);
    bool inSection = false;
    while (!rest.empty()) {
        const std::size_t eol = rest.find('\n');
        std::string_view line = trim(rest.substr(0, eol));
        rest = eol == std::string_view::npos ? std::string_view{} : rest.substr(eol + 1);
        if (!line.empty() && line.front() == '[') {
            const std::size_t close = line.find(']');
            const std::string_view name =
                trim(close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1));
            inSection = text::equalsIgnoreAsciiCase(name, section);
            continue;
        }
        if (!inSection) {
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            continue;
        }
        if (text::equalsIgnoreAsciiCase(trim(line.substr(0, eq)), key)) {
            return cut(trim(line.substr(eq + 1)), bufferSize);
        }
    }
    return cut(defaultValue, bufferSize);
}

}  // namespace vomakl::profile
