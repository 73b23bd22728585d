#include "platform/profile/profile_text.h"

#include "platform/text/text.h"

namespace vomakl::profile {
namespace {

constexpr bool isTrailByte(unsigned char b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// True when s[i] starts a complete double-byte character.
bool doubleByteAt(std::string_view s, std::size_t i) {
    return text::isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() &&
           isTrailByte(static_cast<unsigned char>(s[i + 1]));
}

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

// ASCII letters without regard to case; the trail byte of a double-byte character is never
// folded, since it may look like a letter.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (doubleByteAt(a, i)) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) {
                return false;
            }
            ++i;
        } else if (text::asciiUpper(a[i]) != text::asciiUpper(b[i])) {
            return false;
        }
    }
    return true;
}

// The name of a header line (already trimmed, starting with "["). The bracket that closes
// it is the first "]" that is not the second half of a double-byte character; a name that
// ends in a lone lead byte (a name cut at a byte count) swallows its "]" that way, so a
// line that ends in "]" without another close uses that last one.
std::string_view headerName(std::string_view line) {
    std::size_t close = std::string_view::npos;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (doubleByteAt(line, i)) {
            ++i;
        } else if (line[i] == ']') {
            close = i;
            break;
        }
    }
    if (close == std::string_view::npos && line.size() >= 2 && line.back() == ']') {
        close = line.size() - 1;
    }
    return trim(close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1));
}

struct Line {
    std::size_t begin = 0;  // first byte
    std::size_t end = 0;    // one past the last byte before the LF
    std::size_t next = 0;   // one past the LF (== end on an unterminated last line)
};

// Walks the lines of content, calling visit(line, text) until it returns false.
template <class Visit>
void forEachLine(std::string_view content, Visit visit) {
    std::size_t pos = 0;
    while (pos < content.size()) {
        const std::size_t lf = content.find('\n', pos);
        Line l;
        l.begin = pos;
        l.end = lf == std::string_view::npos ? content.size() : lf;
        l.next = lf == std::string_view::npos ? content.size() : lf + 1;
        if (!visit(l, trim(content.substr(l.begin, l.end - l.begin)))) {
            return;
        }
        pos = l.next;
    }
}

bool isHeader(std::string_view trimmed) {
    return !trimmed.empty() && trimmed.front() == '[';
}

// The value of a key=value line whose key is key, else nullopt.
std::optional<std::string_view> valueOf(std::string_view trimmed, std::string_view key) {
    const std::size_t eq = trimmed.find('=');
    if (eq == std::string_view::npos || !sameName(trim(trimmed.substr(0, eq)), key)) {
        return std::nullopt;
    }
    return trim(trimmed.substr(eq + 1));
}

}  // namespace

std::string storedSectionName(std::string_view section) {
    std::string name(trim(section));
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (doubleByteAt(name, i)) {
            ++i;
        } else if (name[i] == '\r' || name[i] == '\n' || name[i] == '\0' || name[i] == ']') {
            name[i] = '_';
        }
    }
    // Trimming again keeps the name equal to what the header parser reads back.
    return std::string(trim(name));
}

bool isValidKey(std::string_view key) {
    const std::string_view k = trim(key);
    return !k.empty() && k.front() != '[' &&
           k.find_first_of(std::string_view("=\r\n\0", 4)) == std::string_view::npos;
}

std::string storedValue(std::string_view value) {
    std::string v(value);
    for (char& c : v) {
        if (c == '\r' || c == '\n' || c == '\0') {
            c = ' ';
        }
    }
    return v;
}

std::optional<std::string_view> findValue(std::string_view content, std::string_view section,
                                          std::string_view key) {
    const std::string name = storedSectionName(section);
    const std::string_view wanted = trim(key);
    bool inSection = false;
    std::optional<std::string_view> found;
    forEachLine(content, [&](const Line&, std::string_view line) {
        if (isHeader(line)) {
            inSection = sameName(headerName(line), name);
        } else if (inSection) {
            found = valueOf(line, wanted);
        }
        return !found;
    });
    return found;
}

std::string setValue(std::string_view content, std::string_view section, std::string_view key,
                     std::string_view value) {
    const std::string name = storedSectionName(section);
    const std::string_view wanted = trim(key);
    const std::string newLine = std::string(wanted) + "=" + storedValue(value) + "\r\n";

    bool inSection = false;
    bool inFirst = false;  // inside the first section of that name
    bool seen = false;
    std::optional<Line> replace;
    Line insertAfter;  // the last non-blank line of the first section (or its header)
    forEachLine(content, [&](const Line& l, std::string_view line) {
        if (isHeader(line)) {
            inSection = sameName(headerName(line), name);
            inFirst = inSection && !seen;
            if (inFirst) {
                seen = true;
                insertAfter = l;
            }
            return true;
        }
        if (!inSection) {
            return true;
        }
        if (valueOf(line, wanted)) {
            replace = l;
            return false;
        }
        if (inFirst && !line.empty()) {
            insertAfter = l;
        }
        return true;
    });

    std::string out;
    out.reserve(content.size() + newLine.size() + name.size() + 4);
    if (replace) {
        out.append(content.substr(0, replace->begin));
        out.append(newLine);
        out.append(content.substr(replace->next));
    } else if (seen) {
        out.append(content.substr(0, insertAfter.next));
        if (insertAfter.next == insertAfter.end) {
            out.append("\r\n");  // the section ended the file without a line break
        }
        out.append(newLine);
        out.append(content.substr(insertAfter.next));
    } else {
        out.append(content);
        if (!content.empty() && content.back() != '\n') {
            out.append("\r\n");
        }
        out.append("[" + name + "]\r\n");
        out.append(newLine);
    }
    return out;
}

}  // namespace vomakl::profile
