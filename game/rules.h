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

// The byte count of the reader's buffers: values are cut to 15 bytes.
inline constexpr std::size_t RULE_BUFFER_SIZE = 16;

// Converts stored values into a RuleSet. Each number converts like atoi (leading white
// space, an optional sign, digits up to the first other byte; no digits gives 0; a number
// too large for an int saturates). "NKAN" and "AKAN" are split at commas, a run of commas
// being one separator and leading commas skipped. The damage rule is on exactly when the
// "DAMAGE" value starts with "1".
//
// Values a settings file edited by hand may hold outside the rule dialog's ranges are
// clamped into them: board 5..10, counts and powers 1..3, rounds 6..30 and then rounded
// down to a multiple of 3 (7 and 8 give 6). A list with fewer than three numbers counts
// the missing ones as 0, which the clamp raises to 1. So every RuleSet it returns is one
// the rule dialog could have stored, and no grid, record array or round table is ever
// used beyond its size.
RuleSet rulesFromStored(const StoredRules& stored);

// Holds a RuleSet to the rule dialog's ranges, as rulesFromStored does.
RuleSet clampRules(RuleSet rules);

// Reads "COMMON" from the settings file at path (missing file, section or key: defaults).
RuleSet readRules(const std::string& settingsFilePath);

}  // namespace vomakl
