// The settings file's reader and single-key writer on arbitrary text. Input: a length byte
// and that many bytes of section name, the same for a value, then the file's content.
// Checks that a written value reads back and that nothing else read changes.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/profile/profile_text.h"
#include "tests/fuzz/settings/check.h"

namespace {

std::string_view take(std::string_view& in) {
    if (in.empty()) {
        return {};
    }
    const std::size_t n =
        std::min<std::size_t>(static_cast<unsigned char>(in[0]) % 32, in.size() - 1);
    const std::string_view part = in.substr(1, n);
    in.remove_prefix(1 + n);
    return part;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace

using vomakl::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vomakl::profile;
    std::string_view in(reinterpret_cast<const char*>(data), size);
    const std::string_view section = take(in);
    const std::string_view value = take(in);
    const std::string_view content = in;

    // Lookups of every kind must stay inside the content.
    (void)findValue(content, section, value);
    (void)findValue(content, "COMMON", "MASUME");

    const std::string after = setValue(content, section, "FUZZKEY", value);
    const std::string stored = storedValue(value);
    check(findValue(after, section, "FUZZKEY") == trimmed(stored));
    check(findValue(after, section, "fuzzkey") == trimmed(stored));
    check(findValue(content, "COMMON", "MASUME") == findValue(after, "COMMON", "MASUME"));
    check(findValue(content, "Taro", "SOUND") == findValue(after, "Taro", "SOUND"));
    // Writing the same again changes nothing.
    check(setValue(after, section, "FUZZKEY", value) == after);
    return 0;
}
