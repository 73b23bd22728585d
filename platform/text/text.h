#pragma once
// Text of the game: every text the game stores, sends, counts or compares is CP932
// (Shift-JIS) bytes in a std::string. Conversion to and from UTF-8 happens only at the
// edges: when text is drawn or shown, typed, or given on the command line.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace vomakl::text {

// UTF-8 to CP932. A character CP932 cannot hold becomes "?"; invalid UTF-8 likewise.
std::string toCp932(std::string_view utf8);

// CP932 to UTF-8. An invalid or cut double-byte sequence becomes U+FFFD, never a failure.
std::string toUtf8(std::string_view cp932);

// True for the first byte of a CP932 double-byte character.
constexpr bool isLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The first n bytes of a CP932 text. Like the game, it may cut a double-byte character in
// half; the half byte is then shown as a replacement character.
inline std::string cutBytes(std::string_view cp932, std::size_t n) {
    return std::string(cp932.substr(0, std::min(n, cp932.size())));
}

// Converts an upper-case-insensitive ASCII byte; CP932 trail bytes are left alone by the
// callers, who only fold single-byte text.
constexpr char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// A number right-aligned in at least width characters, as "%*d" prints it.
std::string rightAligned(long long value, std::size_t width);

// Case-insensitive comparison of ASCII letters, byte for byte otherwise, as the settings
// file compares its section and key names.
bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b);

template <std::size_t N>
struct Utf8Literal {
    char data[N];
    constexpr Utf8Literal(const char (&s)[N]) { std::copy_n(s, N, data); }
    constexpr std::string_view view() const { return {data, N - 1}; }
};

}  // namespace vomakl::text

namespace vomakl::literals {

// "戦艦"_sj: the CP932 bytes of a UTF-8 literal, converted once and kept.
template <vomakl::text::Utf8Literal L>
const std::string& operator""_sj() {
    static const std::string converted = vomakl::text::toCp932(L.view());
    return converted;
}

}  // namespace vomakl::literals
