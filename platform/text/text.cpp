#include "platform/text/text.h"

#include <cerrno>
#include <charconv>
#include <iconv.h>

namespace vomakl::text {
namespace {

// One conversion with iconv; bytes that cannot be converted are replaced and skipped.
std::string convert(const char* to, const char* from, std::string_view in,
                    std::string_view replacement, bool utf8Input) {
    std::string out;
    if (in.empty()) {
        return out;
    }
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // No converter: keep the ASCII part so that the text is at least readable.
        for (char c : in) {
            out += (static_cast<unsigned char>(c) < 0x80) ? c : '?';
        }
        return out;
    }
    out.reserve(in.size() * 2 + 4);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[512];
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, sizeof buffer - dstLeft);
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) {
                continue;
            }
            // EILSEQ or EINVAL: an invalid or cut sequence. Replace it and go on.
            out.append(replacement);
            // In CP932 skip only the lead byte: its bad trail byte may be a character of its
            // own. In UTF-8 skip the lead byte with its continuation bytes.
            size_t skip = 1;
            while (utf8Input && skip < srcLeft &&
                   (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) {
                ++skip;
            }
            src += skip;
            srcLeft -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(buffer, sizeof buffer - dstLeft);
    iconv_close(cd);
    return out;
}

}  // namespace

std::string toCp932(std::string_view utf8) { return convert("CP932", "UTF-8", utf8, "?", true); }

std::string toUtf8(std::string_view cp932) {
    return convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD", false);
}

bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiUpper(a[i]) != asciiUpper(b[i])) {
            return false;
        }
    }
    return true;
}

std::string rightAligned(long long value, std::size_t width) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    std::string out(length < width ? width - length : 0, ' ');
    out.append(digits, length);
    return out;
}

}  // namespace vomakl::text
