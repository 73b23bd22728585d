/*
 * Turns text from the settings file into numbers without ever failing: malformed or missing parts
 * become 0, and large values are reset or capped before they can overflow.
 */
#include "app/setting_values.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace vomakl {
namespace {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int clampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

}  // namespace

int parseDigits(std::string_view text) {
    int v = 0;
    for (std::size_t i = 0; i < text.size() && isDigit(text[i]); ++i) {
        // "12345" reaches 1234, restarts at 0 and ends as 5. The largest result is 10009, from
        // 1000 followed by a 9.
        if (v > 1000) {
            v = 0;
        }
        v = v * 10 + (text[i] - '0');
    }
    return v;
}

int parseDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t v = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        // The cap is one above INT_MAX so that "-2147483648" keeps its exact value; clampToInt
        // then lowers the positive case.
        v = std::min<std::int64_t>(v * 10 + (text[i] - '0'), std::int64_t{INT_MAX} + 1);
    }
    return clampToInt(negative ? -v : v);
}

std::vector<int> parseNumberList(std::string_view text, int count) {
    std::vector<int> numbers(static_cast<std::size_t>(std::max(count, 0)), 0);
    std::size_t i = 0;
    for (int& n : numbers) {
        while (i < text.size() && text[i] == ',') {
            ++i;
        }
        if (i >= text.size()) {
            break;
        }
        const std::size_t end = std::min(text.find(',', i), text.size());
        n = parseDecimal(text.substr(i, end - i));
        // Stops on the comma, which the next round's skip loop passes over.
        i = end;
    }
    return numbers;
}

}  // namespace vomakl
