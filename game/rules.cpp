#include "game/rules.h"

#include <algorithm>
#include <array>
#include <climits>

#include "platform/profile/profile.h"

namespace vomakl {
namespace {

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
        value = std::min<long long>(value * 10 + (s[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    value = negative ? -value : std::min<long long>(value, INT_MAX);
    return static_cast<int>(value);
}

// The first three numbers of a comma-separated list; missing ones are 0.
std::array<int, SHIP_TYPES> numberTriple(std::string_view s) {
    std::array<int, SHIP_TYPES> out{};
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
        out[count++] = decimalValue(s.substr(pos, end - pos));
        pos = end;
    }
    return out;
}

}  // namespace

RuleSet clampRules(RuleSet rules) {
    rules.boardSize = std::clamp(rules.boardSize, MIN_BOARD, MAX_BOARD);
    for (auto& n : rules.shipCount) {
        n = std::clamp(n, MIN_SHIPS_OF_TYPE, MAX_SHIPS_OF_TYPE);
    }
    for (auto& p : rules.attackPower) {
        p = std::clamp(p, MIN_POWER, MAX_POWER);
    }
    rules.roundLimit = std::clamp(rules.roundLimit, MIN_ROUNDS, MAX_ROUNDS) / 3 * 3;
    return rules;
}

RuleSet rulesFromStored(const StoredRules& stored) {
    RuleSet rules;
    rules.shipCount = numberTriple(stored.nkan);
    rules.attackPower = numberTriple(stored.akan);
    rules.boardSize = decimalValue(stored.masume);
    rules.roundLimit = decimalValue(stored.kaisen);
    rules.damageRule = !stored.damage.empty() && stored.damage.front() == '1';
    return clampRules(rules);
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
