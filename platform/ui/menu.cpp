/*
 * Turns a UTF-8 menu label into the toolkit's form in one pass over its bytes, used both for
 * template texts and for texts set later.
 */
#include "platform/ui/menu.h"

namespace vomakl::ui {

std::string toolkitMnemonicText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 2);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '&') {
            out += "&&";
            continue;
        }
        // "(" 0x1E letter 0x1F kana ")": the kana is one UTF-8 character of up to 4 bytes.
        if (c == '(' && i + 3 < utf8.size() && utf8[i + 1] == '\x1E' && utf8[i + 3] == '\x1F') {
            std::size_t k = i + 4;
            // Skips one whole character: a lead byte with its continuation bytes, or a single
            // ASCII byte. With a three-byte kana, k goes from i + 4 to i + 7, where the ")" must
            // stand; otherwise the "(" is copied as plain text.
            if (k < utf8.size() && (static_cast<unsigned char>(utf8[k]) & 0x80)) {
                ++k;
                while (k < utf8.size() && (static_cast<unsigned char>(utf8[k]) & 0xC0) == 0x80) {
                    ++k;
                }
            } else if (k < utf8.size() && utf8[k] != ')') {
                ++k;
            }
            if (k < utf8.size() && utf8[k] == ')') {
                out += "(&";
                out += utf8[i + 2];
                out += ')';
                i = k;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace vomakl::ui
