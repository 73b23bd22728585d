#pragma once
// What one player has been told of the enemy's fleet: the own shots of the resolved rounds,
// the hits per ship type each round reported, and the enemy's volleys that have landed,
// counted from the shots themselves. Never the enemy's grid, and never a volley size the
// player was not shown (the enemy's fire power of the round being aimed comes from its
// hidden fleet and shows only when that volley lands).

#include <array>
#include <cstdint>

#include "game/state.h"

namespace vomakl {

inline constexpr int BOARD_CELLS = GRID_SIZE * GRID_SIZE;  // cell c * 10 + r, as in Grid

// How a count of landed enemy shots is read.
enum class VolleyReading : std::uint8_t {
    Full,     // the enemy fires all its fire power, cut only by the cells left to fire at
    AtLeast,  // the enemy may fire fewer shots than it has: a count is only a lower bound
    Ignored,  // the counts follow no rule (a script, a foreign program): they tell nothing
};

constexpr std::array<int, MAX_ROUNDS + 1> unknownCounts() {
    std::array<int, MAX_ROUNDS + 1> v{};
    v.fill(-1);
    return v;
}

struct Observation {
    RuleSet rules;
    int rounds = 0;  // rounds resolved so far, 0..30
    // The round in which the player fired at cell c * 10 + r; 0 when not fired at. Values
    // outside 1..rounds count as not fired at.
    std::array<std::int8_t, BOARD_CELLS> shotRound{};
    // hits[t][r]: how many shots of round r hit a ship of type t.
    std::array<std::array<int, MAX_ROUNDS + 1>, SHIP_TYPES> hits{};
    // foeLanded[r]: how many enemy shots landed on the own board in round r; -1 when not
    // known. Round r's fire power tells what the rounds before it left of the enemy's fleet.
    std::array<int, MAX_ROUNDS + 1> foeLanded = unknownCounts();
    // foeRoom[r]: own cells the enemy had not fired at before round r, which a full volley
    // may not exceed; -1 when not known (no limit).
    std::array<int, MAX_ROUNDS + 1> foeRoom = unknownCounts();
    // The first reading to try; the deduction falls back to the next ones while no fleet
    // agrees.
    VolleyReading reading = VolleyReading::Full;
};

// The player's side of game after its resolved rounds (currentRound - 1): the cells of
// myShots fired in them, roundHits, and the enemy's shots of those rounds in foeShots.
// Marks and shots of the round being aimed are left out, and so are both volley sizes.
Observation observe(const Game& game);

// Whether an enemy of fire power `power` in round r could have landed the seen shots under
// the reading; true when round r's count is not known.
bool volleyAgrees(const Observation& seen, int round, int power, VolleyReading reading);

}  // namespace vomakl
