/*
 * Converts the rules of a match between settings text and a RuleSet. Reading goes from readRules
 * through rulesFromStored to clampRules, so the caller gets values held to their ranges whatever
 * the text said. Writing formats the values as they are given, without clamping. No state is kept
 * between calls.
 */
#include "game/rules.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>

#include "platform/profile/profile.h"

namespace vomakl {
namespace {

// Compares bytes directly, so no locale matters and a CP932 byte that is negative as a char just
// fails the test.
constexpr bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The standard decimal conversion of a text, saturating instead of overflowing.
int decimalValue(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && isWhiteSpace(s[i])) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        // Capping at INT_MAX + 1 in each step keeps the product far inside long long however many
        // digits follow, and leaves room for INT_MIN: "-2147483648" reaches the cap and negates
        // exactly, while the same digits without a sign are cut to INT_MAX below.
        value = std::min<long long>(value * 10 + (s[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    value = negative ? -value : std::min<long long>(value, INT_MAX);
    return static_cast<int>(value);
}

// The first three numbers of a comma-separated list; missing ones keep their fallback.
std::array<int, SHIP_TYPES> numberTriple(std::string_view s, std::array<int, SHIP_TYPES> out) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (count < out.size()) {
        while (pos < s.size() && s[pos] == ',') {
            ++pos;
        }
        if (pos >= s.size()) {
            break;
        }
        const std::size_t end = std::min(s.find(',', pos), s.size());
        // An entry without digits still takes its place as 0: "2,x" with the fallback 1,1,2 gives
        // 2,0,2. Places the text does not reach keep the fallback.
        out[count++] = decimalValue(s.substr(pos, end - pos));
        pos = end;
    }
    return out;
}

std::string triple(const std::array<int, SHIP_TYPES>& v) {
    // Three 32-bit ints of up to 11 characters, two commas and the terminator need 36 bytes.
    char text[48];
    std::snprintf(text, sizeof text, "%d,%d,%d", v[0], v[1], v[2]);
    return text;
}

}  // namespace

RuleSet clampRules(RuleSet rules) {
    rules.boardSize = std::clamp(rules.boardSize, LOWEST_BOARD, MAX_BOARD);
    for (auto& n : rules.shipCount) {
        n = std::clamp(n, FEWEST_SHIPS_OF_TYPE, MAX_SHIPS_OF_TYPE);
    }
    for (auto& p : rules.attackPower) {
        p = std::clamp(p, -POWER_BOUND, POWER_BOUND);
    }
    rules.roundLimit = std::clamp(rules.roundLimit, FEWEST_ROUNDS, MAX_ROUNDS);
    return rules;
}

RuleSet rulesFromStored(const StoredRules& stored) {
    const RuleSet defaults;
    RuleSet rules;
    rules.shipCount = numberTriple(stored.nkan, defaults.shipCount);
    rules.attackPower = numberTriple(stored.akan, defaults.attackPower);
    // An empty or non-numeric value becomes 0 here and is then raised to the lower bound (a board
    // of 4, or 1 round), not to the default.
    rules.boardSize = decimalValue(stored.masume);
    rules.roundLimit = decimalValue(stored.kaisen);
    rules.damageRule = !stored.damage.empty() && stored.damage.front() == '1';
    return clampRules(rules);
}

void writeRules(const std::string& settingsFilePath, const RuleSet& rules) {
    const auto write = [&](std::string_view key, const std::string& value) {
        profile::writeString(settingsFilePath, "COMMON", key, value);
    };
    write("NKAN", triple(rules.shipCount));
    write("AKAN", triple(rules.attackPower));
    write("MASUME", std::to_string(rules.boardSize));
    write("KAISEN", std::to_string(rules.roundLimit));
    write("DAMAGE", rules.damageRule ? "1" : "0");
}

RuleSet readRules(const std::string& settingsFilePath) {
    const StoredRules defaults;
    const auto read = [&](std::string_view key, const std::string& fallback) {
        return profile::readString(settingsFilePath, "COMMON", key, fallback, RULE_BUFFER_SIZE);
    };
    StoredRules stored;
    stored.nkan = read("NKAN", defaults.nkan);
    stored.akan = read("AKAN", defaults.akan);
    stored.masume = read("MASUME", defaults.masume);
    stored.kaisen = read("KAISEN", defaults.kaisen);
    stored.damage = read("DAMAGE", defaults.damage);
    return rulesFromStored(stored);
}

}  // namespace vomakl
