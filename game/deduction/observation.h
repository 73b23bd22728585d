#pragma once
// What one player has seen of the enemy's fleet: the own shots of the resolved rounds, the
// hits per ship type of each round and the enemy's volley size at the start of each round.
// Never the enemy's grid.

#include <array>
#include <cstdint>

#include "game/state.h"

namespace vomakl {

inline constexpr int BOARD_CELLS = GRID_SIZE * GRID_SIZE;  // cell c * 10 + r, as in Grid

constexpr std::array<int, MAX_ROUNDS + 2> unknownVolleys() {
    std::array<int, MAX_ROUNDS + 2> v{};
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
    // foeVolley[r]: the enemy's volley size at the start of round r; -1 when not known.
    // Round r + 1's size tells what round r left of the enemy's fleet.
    std::array<int, MAX_ROUNDS + 2> foeVolley = unknownVolleys();
};

// The enemy's volley sizes as the player saw them, round by round.
class VolleyLog {
  public:
    // Records foeVolleySize as the size of round currentRound (call after startRound).
    void note(const Game& game);
    int at(int round) const;

  private:
    std::array<int, MAX_ROUNDS + 2> sizes_ = unknownVolleys();
};

// The player's side of game after its resolved rounds (currentRound - 1): the cells of
// myShots fired in them, roundHits, and the volley sizes of log. Marks of the round being
// aimed are left out.
Observation observe(const Game& game, const VolleyLog& log);

}  // namespace vomakl
