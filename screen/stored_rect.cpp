/*
 * Turns the stored text of a window rectangle into numbers and back. Parsing accepts any text: a
 * field without digits becomes 0, and huge numbers are capped before the position is pulled onto
 * the screen.
 */
#include "screen/stored_rect.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace vomakl {
namespace {

// Digits from text[i] on, saturating at INT_MAX; i ends on the first other byte.
std::int64_t readDigits(std::string_view text, std::size_t& i) {
    std::int64_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // v is at most INT_MAX before the multiplication, so the product fits 64 bits;
        // "99999999999" ends as 2147483647.
        v = std::min<std::int64_t>(v * 10 + (text[i] - '0'), INT_MAX);
    }
    return v;
}

}  // namespace

WindowRect parseWindowRect(std::string_view text, int screenWidth, int screenHeight) {
    int v[4] = {0, 0, 0, 0};
    std::size_t i = 0;
    for (int& n : v) {
        if (i >= text.size()) {
            break;
        }
        const bool negative = text[i] == '-';
        if (negative) {
            ++i;
        }
        const std::int64_t digits = readDigits(text, i);
        n = static_cast<int>(negative ? -digits : digits);  // digits saturate, so this fits
        // Exactly one byte is skipped, so in "10, 20" the space counts as a field of its own and
        // the values are 10, 0, 20.
        ++i;                                                // the separator, whatever byte it is
    }
    WindowRect r{v[0], v[1], v[2], v[3]};
    if (r.width > 0) {
        r.x = pullOnScreen(r.x, r.width, screenWidth);
        r.y = pullOnScreen(r.y, r.height, screenHeight);
    }
    return r;
}

std::optional<std::string> rwinValue(const std::optional<Rect>& recorded) {
    if (!recorded || recorded->right <= 0) {
        return std::nullopt;
    }
    const Rect& r = *recorded;
    // Subtracted in 64 bits because a far negative left or top could overflow int.
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " +
           std::to_string(std::int64_t{r.right} - r.left) + " " +
           std::to_string(std::int64_t{r.bottom} - r.top);
}

}  // namespace vomakl
