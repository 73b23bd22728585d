#include "game/computer/strong_targeting.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "game/ships.h"

namespace vomakl {
namespace {

// Fleets drawn for each volley, and the chain's steps for them and for the figures: fixed
// counts rather than a time, so that a seeded match plays the same on any machine.
constexpr std::size_t DRAWN_FLEETS = 200;
constexpr std::uint64_t CHAIN_STEPS = 40000;

// What the last cell left of a ship adds (times the ship's power), and what a chosen cell
// takes from each neighbour's worth: two neighbours often lie on one ship, so the second
// tells less and, with the damage rule, hurts a ship already hurt. Both chosen in the arena
// against the greedy player (300 to 400 matches a try, at the default rules and at 7 x 7
// with the damage rule): a sinking worth 1 or 0.6 of the power lost to greedy, 0.15 to 0.3
// won 56 to 59 %; the discount 0.2 with the weights per type won 58 % and 55 %, against
// 54 % and 50 % without them.
constexpr double SINKING = 0.3;
constexpr double NEIGHBOUR_DISCOUNT = 0.2;

struct DrawnShip {
    int power = 0;
    int left = 0;  // cells neither shot before nor in the volley so far
    std::array<int, 4> cells{};
    int length = 0;
};

}  // namespace

// The volley is chosen for the fire power it takes from the enemy. Every free cell is worth
// the fire power a hit there takes on average, from the deduction's chance of each type: a
// type's power over its length per hit (so with the damage rule, about what the hit takes;
// without it, what the hit is worth towards a sinking). Without the damage rule the enemy's
// volley drops only when a ship sinks, so over the fleets drawn, a cell that is the last one
// left of a ship is worth a share of that ship's power besides. The cells are taken one by
// one: each one taken makes the next cells of the ships it lies on the last ones left, and
// lowers its neighbours' worth.
void StrongTargeting::aim(Game& game) {
    DeductionOptions options;
    options.seed = (static_cast<std::uint64_t>(game.rand.next()) << 15) ^
                   static_cast<std::uint64_t>(game.rand.next());
    options.sampleMs = 1e9;
    options.maxSteps = CHAIN_STEPS;
    const Observation seen = observe(game);
    last_ = deduce(seen, options);
    const std::vector<std::vector<ShipPlacement>> fleets =
        last_.agrees() ? drawFleets(seen, DRAWN_FLEETS, options) : std::vector<std::vector<ShipPlacement>>{};

    const int round = game.currentRound;
    const int n = game.boardSize();
    const RuleSet& rules = game.rules;
    std::array<double, BOARD_CELLS> value{};
    std::array<int, BOARD_CELLS> tieBreak{};
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            const auto cell = static_cast<std::size_t>(c * GRID_SIZE + r);
            tieBreak[cell] = game.rand.next();
            if (!last_.agrees()) {
                value[cell] = 1.0;  // a fleet file against the rules: every cell alike
                continue;
            }
            for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
                value[cell] += last_.typeProbability[t][cell] * rules.attackPower[t] /
                               static_cast<double>(shipLength[t]);
            }
        }
    }
    // The drawn fleets' ships, and what their last cells are worth.
    std::vector<DrawnShip> ships;
    std::array<std::vector<std::size_t>, BOARD_CELLS> shipsOn;
    const double share = fleets.empty() ? 0.0 : SINKING / static_cast<double>(fleets.size());
    const auto lastCellOf = [&](const DrawnShip& s) {
        for (int k = 0; k < s.length; ++k) {
            const int cell = s.cells[static_cast<std::size_t>(k)];
            if (game.myShots.cells[static_cast<std::size_t>(cell)] == -1) {
                return cell;
            }
        }
        return -1;
    };
    for (const auto& fleet : fleets) {
        for (const ShipPlacement& p : fleet) {
            DrawnShip s;
            s.power = rules.attackPower[static_cast<std::size_t>(p.type)];
            forEachShipCell(p.type, p.orientation, p.column, p.row, [&](int x, int y) {
                const int cell = x * GRID_SIZE + y;
                s.cells[static_cast<std::size_t>(s.length++)] = cell;
                s.left += game.myShots.at(x, y) == -1 ? 1 : 0;
            });
            if (s.left == 0) {
                continue;
            }
            for (int k = 0; k < s.length; ++k) {
                shipsOn[static_cast<std::size_t>(s.cells[static_cast<std::size_t>(k)])].push_back(ships.size());
            }
            if (s.left == 1 && !rules.damageRule) {
                value[static_cast<std::size_t>(lastCellOf(s))] += share * s.power;
            }
            ships.push_back(s);
        }
    }

    for (int due = game.volleySize - game.marksPlaced; due > 0; --due) {
        int best = -1;
        for (int c = 0; c < n; ++c) {
            for (int r = 0; r < n; ++r) {
                const auto cell = static_cast<std::size_t>(c * GRID_SIZE + r);
                if (game.myShots.cells[cell] != -1) {
                    continue;
                }
                const auto b = static_cast<std::size_t>(best);
                if (best < 0 || value[cell] > value[b] ||
                    (value[cell] == value[b] && tieBreak[cell] < tieBreak[b])) {
                    best = static_cast<int>(cell);
                }
            }
        }
        if (best < 0) {
            break;
        }
        game.myShots.cells[static_cast<std::size_t>(best)] = round;
        ++game.marksPlaced;
        const int bc = best / GRID_SIZE, br = best % GRID_SIZE;
        for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            if (bc + dc >= 0 && bc + dc < n && br + dr >= 0 && br + dr < n) {
                value[static_cast<std::size_t>((bc + dc) * GRID_SIZE + br + dr)] *= 1.0 - NEIGHBOUR_DISCOUNT;
            }
        }
        for (std::size_t i : shipsOn[static_cast<std::size_t>(best)]) {
            DrawnShip& s = ships[i];
            if (--s.left == 1 && !rules.damageRule) {
                value[static_cast<std::size_t>(lastCellOf(s))] += share * s.power;
            }
        }
    }
}

}  // namespace vomakl
