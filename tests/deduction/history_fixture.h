#pragma once
// A hidden enemy fleet shot at through the real referee, and every legal fleet checked
// against what that showed, by brute force: the oracle of the deduction tests.

#include <array>
#include <cstdint>
#include <vector>

#include "game/deduction/observation.h"
#include "game/round.h"
#include "game/state.h"

namespace vomakl::testing {

struct Shot {
    int c, r;
};
using Volleys = std::vector<std::vector<Shot>>;  // one list of cells per round

struct Played {
    Game game;
};

// The enemy's volley of the round: all its fire power, cut by the free cells, at the free
// own cells in a fixed order (column by column), as a computer fires every shot it has.
inline void enemyFires(Game& g) {
    int due = g.foeVolleySize;
    const int n = g.boardSize();
    for (int c = 0; c < n && due > 0; ++c) {
        for (int r = 0; r < n && due > 0; ++r) {
            if (g.foeShots.at(c, r) == -1) {
                g.foeShots.at(c, r) = g.currentRound;
                --due;
            }
        }
    }
}

// The player fires the volleys at a game whose hidden fleet is `fleet`, the enemy fires
// back every round (enemyFires) and the referee resolves them.
inline Played playAgainst(const RuleSet& rules, const std::vector<ShipPlacement>& fleet,
                          const Volleys& volleys) {
    Played p;
    Game& g = p.game;
    g.rules = rules;
    resetMatchState(g);
    for (std::size_t s = 0; s < fleet.size(); ++s) {
        const ShipPlacement& ship = fleet[s];
        g.foePlacements[s] = ship;
        for (int k = 0; k < shipLength[static_cast<std::size_t>(ship.type)]; ++k) {
            const bool across = ship.orientation == HORIZONTAL;
            g.foeFleet.at(ship.column + (across ? k : 0), ship.row + (across ? 0 : k)) = ship.type;
        }
    }
    RoundScreen quiet;
    startRound(g, quiet);
    for (const auto& volley : volleys) {
        for (const Shot& s : volley) {
            g.myShots.at(s.c, s.r) = g.currentRound;
        }
        enemyFires(g);
        resolveVolley(g, quiet);
    }
    return p;
}

// 6 x 6 with two Destroyers, all powers 2: a small board with many agreeing fleets.
inline RuleSet sixBoardRules() {
    RuleSet rules;
    rules.boardSize = 6;
    rules.shipCount = {1, 1, 2};
    rules.attackPower = {2, 2, 2};
    return rules;
}
inline std::vector<ShipPlacement> sixBoardFleet() {
    return {{Battleship, HORIZONTAL, 0, 0},
            {Cruiser, VERTICAL, 5, 1},
            {Destroyer, HORIZONTAL, 2, 3},
            {Destroyer, VERTICAL, 0, 4}};
}

// Every placement of a type on an n x n board.
inline std::vector<ShipPlacement> allPlacements(int type, int n) {
    std::vector<ShipPlacement> out;
    const int len = shipLength[static_cast<std::size_t>(type)];
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            if (c + len <= n) {
                out.push_back({type, HORIZONTAL, c, r});
            }
            if (r + len <= n) {
                out.push_back({type, VERTICAL, c, r});
            }
        }
    }
    return out;
}

// Calls f(fleet) for every legal fleet of the rules: each type's ships as a set (indices
// increasing), no two ships sharing a cell.
template <class F>
void forEveryFleet(const RuleSet& rules, F&& f) {
    const int n = rules.boardSize;
    std::array<std::vector<ShipPlacement>, SHIP_TYPES> places;
    for (int t = 0; t < SHIP_TYPES; ++t) {
        places[static_cast<std::size_t>(t)] = allPlacements(t, n);
    }
    std::vector<ShipPlacement> fleet;
    std::array<int, GRID_SIZE * GRID_SIZE> used{};
    const auto cellsOf = [](const ShipPlacement& p, auto&& g) {
        for (int k = 0; k < shipLength[static_cast<std::size_t>(p.type)]; ++k) {
            const bool across = p.orientation == HORIZONTAL;
            g((p.column + (across ? k : 0)) * GRID_SIZE + p.row + (across ? 0 : k));
        }
    };
    const auto rec = [&](auto&& self, int type, int left, std::size_t from) -> void {
        if (type == SHIP_TYPES) {
            f(fleet);
            return;
        }
        if (left == 0) {
            const int next = type + 1;
            self(self, next, next < SHIP_TYPES ? rules.shipCount[static_cast<std::size_t>(next)] : 0,
                 0);
            return;
        }
        const auto& list = places[static_cast<std::size_t>(type)];
        for (std::size_t i = from; i < list.size(); ++i) {
            bool free = true;
            cellsOf(list[i], [&](int cell) { free = free && used[static_cast<std::size_t>(cell)] == 0; });
            if (!free) {
                continue;
            }
            cellsOf(list[i], [&](int cell) { used[static_cast<std::size_t>(cell)] = 1; });
            fleet.push_back(list[i]);
            self(self, type, left - 1, i + 1);
            fleet.pop_back();
            cellsOf(list[i], [&](int cell) { used[static_cast<std::size_t>(cell)] = 0; });
        }
    };
    rec(rec, 0, rules.shipCount[0], 0);
}

// The enemy's shots that landed in round r.
inline int landedIn(const Game& g, int round) {
    int k = 0;
    for (std::int32_t v : g.foeShots.cells) {
        k += v == round ? 1 : 0;
    }
    return k;
}

// What the player was told: per round the hits per type and the enemy's shots that landed.
// The leaky sight also takes the enemy's fire power of the round being aimed, which the
// player is not told: it comes from the hidden fleet and shows only when that volley lands.
enum class Sight { Told, Leaky };
inline bool sameSight(const Played& a, const Played& b, int rounds, Sight sight = Sight::Told) {
    for (int r = 1; r <= rounds; ++r) {
        for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
            if (a.game.roundHits[t][static_cast<std::size_t>(r)] !=
                b.game.roundHits[t][static_cast<std::size_t>(r)]) {
                return false;
            }
        }
        if (landedIn(a.game, r) != landedIn(b.game, r)) {
            return false;
        }
    }
    return sight == Sight::Told || a.game.foeVolleySize == b.game.foeVolleySize;
}

struct BruteForce {
    std::uint64_t fleets = 0;
    std::array<std::array<std::uint64_t, GRID_SIZE * GRID_SIZE>, SHIP_TYPES> counts{};
    std::vector<ShipPlacement> another;  // an agreeing fleet other than the hidden one
};

// Replays the volleys against every legal fleet and keeps those that show what the hidden
// fleet showed.
inline BruteForce bruteForce(const RuleSet& rules, const std::vector<ShipPlacement>& hidden,
                             const Volleys& volleys, Sight sight = Sight::Told) {
    const Played truth = playAgainst(rules, hidden, volleys);
    const int rounds = static_cast<int>(volleys.size());
    BruteForce out;
    forEveryFleet(rules, [&](const std::vector<ShipPlacement>& fleet) {
        const Played p = playAgainst(rules, fleet, volleys);
        if (!sameSight(p, truth, rounds, sight)) {
            return;
        }
        ++out.fleets;
        if (out.another.empty() && fleet != hidden) {
            out.another = fleet;
        }
        for (const ShipPlacement& s : fleet) {
            for (int k = 0; k < shipLength[static_cast<std::size_t>(s.type)]; ++k) {
                const bool across = s.orientation == HORIZONTAL;
                const int cell = (s.column + (across ? k : 0)) * GRID_SIZE + s.row + (across ? 0 : k);
                ++out.counts[static_cast<std::size_t>(s.type)][static_cast<std::size_t>(cell)];
            }
        }
    });
    return out;
}

}  // namespace vomakl::testing
