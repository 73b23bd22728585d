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
// being one separator and leading commas skipped; a number missing from the end of a list
// takes the default of its place ("NKAN=2" is 2, 1, 2). The damage rule is on exactly when
// the "DAMAGE" value starts with "1".
//
// The other player's program reads the same section and plays what it finds, so values
// outside the rule dialog's ranges are kept as written wherever they fit the game: rounds
// 1 to 30 as they are (20 stays 20), 0 to 3 ships of a type, boards of 4 to 10, powers
// within +-1000. Only what would leave a grid, record array or round table (or overflow a
// volley sum) is held to the nearest served value; a round count below 1 plays one round,
// as a count of 0 does in the other program.
RuleSet rulesFromStored(const StoredRules& stored);

// Holds a RuleSet to what the game can serve, as rulesFromStored does.
RuleSet clampRules(RuleSet rules);

// Writes the five keys into "COMMON" in the rule dialog's order and formats: "NKAN" and
// "AKAN" as "%d,%d,%d", "MASUME", "KAISEN" and "DAMAGE" as "%d". One plain write each,
// with no retry: a failed write is not noticed, as the other program does it.
void writeRules(const std::string& settingsFilePath, const RuleSet& rules);

// Reads "COMMON" from the settings file at path (missing file, section or key: defaults).
RuleSet readRules(const std::string& settingsFilePath);

}  // namespace vomakl
