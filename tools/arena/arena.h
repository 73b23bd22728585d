#pragma once
// Headless matches between two computers through the real referee: each side has its own
// Game, as the two programs of a network match do, and both resolve the same two volleys.

#include <cstdint>
#include <string>
#include <vector>

#include "game/state.h"

namespace vomakl {

// default: the game's own computer. strong: the stronger computer. greedy: the likeliest
// cells of the deduction, nothing else. routine: the same, with every agreeing fleet weighed
// by how likely the game's own placement routine is to lay it out. The last three hide
// their fleets uniformly.
enum class Computer { Default, Strong, Greedy, Routine };

const char* computerName(Computer c);

struct ArenaOptions {
    int matches = 0;
    std::uint32_t seed = 1;
    RuleSet rules;
    Computer a = Computer::Default, b = Computer::Default;
    bool help = false;
};

struct ArenaArgs {
    bool ok = false;
    ArenaOptions options;
    std::string error;
};

// --matches N (1 to 1000000), --seed S (0 to 4294967295), --rules with nine numbers
// (board 5-10, three ship counts 1-3, three attack powers 1-3, rounds 6-30 in steps of 3,
// damage rule 0 or 1), --help; then the computers A and B, each default, strong, greedy or
// routine.
ArenaArgs parseArenaArgs(const std::vector<std::string>& args);
const char* arenaUsage();

struct MatchOutcome {
    int result = RESULT_DRAW;  // from A's side
    int rounds = 0;            // rounds played
};

// One match; A fires as the first player (SENTE) when aFirst. The seed decides both sides'
// generators.
MatchOutcome playMatch(const RuleSet& rules, Computer a, Computer b, bool aFirst,
                       std::uint32_t seed);

struct Tally {
    int won = 0, drawn = 0, lost = 0;
    long long rounds = 0;
    int matches() const { return won + drawn + lost; }
};

// The matches of the options, A first in the even ones.
Tally playMatches(const ArenaOptions& options);

// The printed report: a heading, "won W drawn D lost L", the share of decided matches won
// and "mean rounds M".
std::string arenaReport(const ArenaOptions& options, const Tally& tally);

}  // namespace vomakl
