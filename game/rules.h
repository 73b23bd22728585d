#pragma once
// Reading the rules from the section "COMMON" of the settings file.

#include <string>
#include <string_view>

#include "game/state.h"

namespace vomakl {

// The five stored values as read (CP932 text, at most 15 bytes each, as the 16-byte
// buffers of the reader give them); a missing key holds its default.
struct StoredRules {
    std::string nkan = "1,1,2";
    std::string akan = "3,2,2";
    std::string masume = "10";
    std::string kaisen = "21";
    std::string damage = "0";
};

// Converts stored values into a RuleSet. Values outside the rule dialog's ranges are
// clamped into them (board 5..10, counts and powers 1..3, rounds 6..30 rounded down to a
// multiple of 3); a list with fewer than three numbers counts the missing ones as 0, which
// the clamp then raises to 1.
RuleSet rulesFromStored(const StoredRules& stored);

// Reads "COMMON" from the settings file at path (missing file, section or key: defaults).
RuleSet readRules(const std::string& settingsFilePath);

}  // namespace vomakl
