#pragma once
// The rules of a match and the state of one player's run. Plain data: one Game object per
// player, so that one process can hold two players sharing a folder.

#include <array>
#include <cstdint>
#include <string>

#include "game/phase.h"

namespace vomakl {

enum ShipType : int { Battleship = 0, Cruiser = 1, Destroyer = 2 };
inline constexpr int SHIP_TYPES = 3;
inline constexpr std::array<int, SHIP_TYPES> shipLength{4, 3, 2};

enum Orientation : int { HORIZONTAL = 0, VERTICAL = 1 };

inline constexpr int GRID_SIZE = 10;  // grids are always 10 x 10
inline constexpr int MAX_SHIPS = 9;   // 3 types x at most 3 ships
inline constexpr int MAX_ROUNDS = 30;

// Rule ranges offered by the rule dialog.
inline constexpr int MIN_BOARD = 5, MAX_BOARD = 10;
inline constexpr int MIN_SHIPS_OF_TYPE = 1, MAX_SHIPS_OF_TYPE = 3;
inline constexpr int MIN_POWER = 1, MAX_POWER = 3;
inline constexpr int MIN_ROUNDS = 6;

// What a hand-edited "COMMON" section may hold beyond those ranges and still be played as
// written: a board down to the Battleship's length (the dock, the window and the computer's
// placement all need a ship to fit in a row), no ships of a type, any round count from 1,
// and attack powers of either sign up to a bound that keeps every volley sum far from int
// overflow (a power of 400 already fires more shots than a board has cells).
inline constexpr int LOWEST_BOARD = 4;
inline constexpr int FEWEST_SHIPS_OF_TYPE = 0;
inline constexpr int FEWEST_ROUNDS = 1;
inline constexpr int POWER_BOUND = 1000;

struct RuleSet {
    int boardSize = 10;  // N
    std::array<int, SHIP_TYPES> shipCount{1, 1, 2};
    std::array<int, SHIP_TYPES> attackPower{3, 2, 2};
    int roundLimit = 21;  // K
    bool damageRule = false;
    bool operator==(const RuleSet&) const = default;
};

// The values of a grid cell besides the ship types 0 to 2 (myFleet, foeFleet) and the round
// numbers 1 to 30 (myShots, foeShots). A fleet cell of 0 or more is an intact ship cell.
inline constexpr std::int32_t NO_SHIP = -1;    // water, or an opponent's ship cell hit
inline constexpr std::int32_t NOT_FIRED = -1;  // a shots cell nobody fired at yet
inline constexpr std::int32_t FIRED_AT = -2;   // an own fleet cell the opponent fired at

// A 10 x 10 grid addressed [column][row]: cell (c, r) is element c * 10 + r. Only cells
// with c, r < N belong to the board; the others hold -1 for the whole match.
struct Grid {
    std::array<std::int32_t, GRID_SIZE * GRID_SIZE> cells{};

    std::int32_t& at(int c, int r) { return cells[static_cast<std::size_t>(c * GRID_SIZE + r)]; }
    std::int32_t at(int c, int r) const {
        return cells[static_cast<std::size_t>(c * GRID_SIZE + r)];
    }
    void fill(std::int32_t v) { cells.fill(v); }
    static constexpr bool inGrid(int c, int r) {
        return c >= 0 && c < GRID_SIZE && r >= 0 && r < GRID_SIZE;
    }
};

// One ship as a position on the grid; also the form of the fleet file.
struct ShipPlacement {
    int type = -1;
    int orientation = HORIZONTAL;
    int column = 0;
    int row = 0;
    bool operator==(const ShipPlacement&) const = default;
};

enum MatchResult : int { RESULT_LOST = 0, RESULT_WON = 1, RESULT_DRAW = 2 };

// The game's one pseudo-random generator: state x 214013 + 2531011 modulo 2^32, value
// (state >> 16) & 32767, initial state 1.
class Rand15 {
  public:
    int next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 32767u);
    }
    void seed(std::uint32_t s) { state_ = s; }
    // Advances the state by k draws at once, exactly as k calls of next() would: the
    // computer skips tries that can no longer fire this way without changing its sequence.
    void discard(std::uint64_t k) {
        std::uint32_t mul = 214013u, add = 2531011u;  // one step: x * mul + add
        for (; k > 0; k >>= 1) {
            if (k & 1u) {
                state_ = state_ * mul + add;
            }
            add = add * mul + add;  // two steps of the current size
            mul = mul * mul;
        }
    }
    std::uint32_t state() const { return state_; }

  private:
    std::uint32_t state_ = 1;
};

struct Game {
    RuleSet rules;

    Grid myFleet, foeFleet, myShots, foeShots;
    // Both fleets as cells: the own ships by type order, as the dock lays them out and the
    // confirmed placement puts them; the opponent's as its fleet file or the computer gives.
    std::array<ShipPlacement, MAX_SHIPS> ownPlacements{};
    std::array<ShipPlacement, MAX_SHIPS> foePlacements{};

    int currentRound = 0;
    int marksPlaced = 0;
    int volleySize = 0;
    int foeVolleySize = 0;
    int matchResult = RESULT_LOST;

    // Indexed by round 1..30; element 0 is never used.
    std::array<std::array<std::int32_t, MAX_ROUNDS + 1>, SHIP_TYPES> roundHits{};
    std::array<std::int32_t, MAX_ROUNDS + 1> myVolleyHit{};
    std::array<std::int32_t, MAX_ROUNDS + 1> foeVolleyHit{};

    Rand15 rand;
    bool testMode = false;
    int targetingStyle = 0;
    int placementStyle = 0;
    CurrentPhase phase;  // changed by enterPhase only

    // N as every scan uses it: rules from readRules are always 4..10; a RuleSet built by
    // hand outside that range is held to it here, so no scan leaves the 10 x 10 grids.
    int boardSize() const {
        return rules.boardSize < LOWEST_BOARD ? LOWEST_BOARD
               : rules.boardSize > MAX_BOARD  ? MAX_BOARD
                                              : rules.boardSize;
    }
};

// Match start: per-round tables 0, the nine foePlacements and the own records emptied, all
// four grids -1, round 0. (The dock layout fills the own records afterwards.)
void resetMatchState(Game& game);

}  // namespace vomakl
