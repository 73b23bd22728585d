/*
 * Two ways of aiming that differ only in how they work out each cell's chance of holding a ship.
 * Both take their options from optionsFrom, fill an array indexed column * GRID_SIZE + row, and
 * leave the marking to fireAtLikeliest. They draw from the game's own generator, so each call
 * moves it on.
 */
#include "tools/arena/players.h"

#include <algorithm>
#include <vector>

#include "game/deduction/deduction.h"
#include "game/deduction/observation.h"
#include "game/ships.h"

namespace vomakl {
namespace {

constexpr std::size_t WEIGHED_FLEETS = 2000;

DeductionOptions optionsFrom(Game& game) {
    DeductionOptions o;
    o.seed = (static_cast<std::uint64_t>(game.rand.next()) << 15) ^
             static_cast<std::uint64_t>(game.rand.next());
    o.sampleMs = 1e9;
    o.maxSteps = 40000;
    return o;
}

// The free cells of the highest chance, ties in a shuffled order.
void fireAtLikeliest(Game& game, const std::array<double, BOARD_CELLS>& chance) {
    struct Cell {
        double p;
        int tie, c, r;
    };
    std::vector<Cell> free;
    const int n = game.boardSize();
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            // -1 marks a cell not yet fired at. The random tie number is drawn once per cell,
            // before sorting, so the comparison stays consistent.
            if (game.myShots.at(c, r) == -1) {
                free.push_back({chance[static_cast<std::size_t>(c * GRID_SIZE + r)], game.rand.next(), c, r});
            }
        }
    }
    std::sort(free.begin(), free.end(), [](const Cell& a, const Cell& b) {
        return a.p != b.p ? a.p > b.p : a.tie < b.tie;
    });
    for (const Cell& k : free) {
        // Marks already placed count towards the volley; with fewer free cells than marks left,
        // all of them are fired at.
        if (game.marksPlaced >= game.volleySize) {
            break;
        }
        game.myShots.at(k.c, k.r) = game.currentRound;
        ++game.marksPlaced;
    }
}

// The chance of one draw of the routine giving this start, the way taken as given.
double startChance(int n, int length, int along) {
    // With n = 10 and length 4, starts 0 to 5 have 1/10 each; start 6 also collects 7, 8 and 9 and
    // has 4/10, which makes 1 in all.
    return along == n - length ? static_cast<double>(length) / n : along < n - length ? 1.0 / n : 0.0;
}

// The weight sums the three ways of laying out a fleet. One ship of length 4 lying across at
// column 6 on a board of 10 has at = 0.4 / 10 = 0.04, so across is 0.04, down 0 and mixed 0.02:
// 0.004 + 0 + 0.016 = 0.02. A single ship lying the other way makes across or down zero for the
// whole fleet.
double routineWeight(const std::vector<ShipPlacement>& fleet, int n) {
    double across = 1, down = 1, mixed = 1;
    for (const ShipPlacement& p : fleet) {
        const int len = shipLength[static_cast<std::size_t>(p.type)];
        const bool h = p.orientation == HORIZONTAL;
        const double at = (h ? startChance(n, len, p.column) : startChance(n, len, p.row)) / n;
        across *= h ? at : 0.0;
        down *= h ? 0.0 : at;
        mixed *= 0.5 * at;
    }
    return 0.1 * across + 0.1 * down + 0.8 * mixed;
}

}  // namespace

void aimGreedy(Game& game) {
    const DeductionOptions options = optionsFrom(game);
    const Deduction d = deduce(observe(game), options);
    std::array<double, BOARD_CELLS> chance{};
    // Equal chances everywhere leave the choice to the tie numbers, so without an agreeing
    // deduction the shots are random.
    chance.fill(0.5);
    if (d.agrees()) {
        chance = d.shipProbability;
    }
    fireAtLikeliest(game, chance);
}

void aimRoutine(Game& game) {
    const DeductionOptions options = optionsFrom(game);
    const auto fleets = drawFleets(observe(game), WEIGHED_FLEETS, options);
    std::array<double, BOARD_CELLS> chance{};
    chance.fill(0.5);
    double total = 0;
    std::array<double, BOARD_CELLS> weighed{};
    for (const auto& fleet : fleets) {
        const double w = routineWeight(fleet, game.boardSize());
        total += w;
        for (const ShipPlacement& p : fleet) {
            forEachShipCell(p.type, p.orientation, p.column, p.row, [&](int x, int y) {
                weighed[static_cast<std::size_t>(x * GRID_SIZE + y)] += w;
            });
        }
    }
    // Dividing by the total turns the sums into chances: a cell covered by fleets weighing 0.02
    // out of 0.05 gets 0.4. With no fleet drawn the total is 0 and the even 0.5 stays.
    if (total > 0) {
        for (std::size_t i = 0; i < BOARD_CELLS; ++i) {
            chance[i] = weighed[i] / total;
        }
    }
    fireAtLikeliest(game, chance);
}

}  // namespace vomakl
