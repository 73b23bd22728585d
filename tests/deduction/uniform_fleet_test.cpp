// The uniform layout of a fleet: every legal layout as likely as any other, by either way
// of drawing, and none exactly when no layout fits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "game/computer/uniform_fleet.h"
#include "game/ships.h"
#include "history_fixture.h"

using namespace vomakl;
using namespace vomakl::testing;

namespace {

RuleSet fleetOf(int n, std::array<int, 3> counts) {
    RuleSet r;
    r.boardSize = n;
    r.shipCount = counts;
    return r;
}

TakenCells takenAt(std::initializer_list<std::pair<int, int>> cells) {
    TakenCells t{};
    for (const auto& [c, r] : cells) {
        t[static_cast<std::size_t>(c * GRID_SIZE + r)] = true;
    }
    return t;
}

// A layout as its ships in one order, whatever the order they came in. (Two Destroyers
// side by side across and the same four cells down are two layouts.)
using Key = std::vector<std::array<int, 4>>;
Key keyOf(const std::vector<ShipPlacement>& fleet) {
    Key k;
    for (const ShipPlacement& p : fleet) {
        k.push_back({p.type, p.orientation, p.column, p.row});
    }
    std::sort(k.begin(), k.end());
    return k;
}

bool edgeBattleship(const Key& k) {
    return std::find(k.begin(), k.end(), std::array<int, 4>{Battleship, HORIZONTAL, 0, 0}) != k.end();
}

// Every legal layout of the fleet that avoids the taken cells, by brute force.
std::map<Key, int> everyLayout(const RuleSet& rules, const TakenCells& taken) {
    std::map<Key, int> all;
    forEveryFleet(rules, [&](const std::vector<ShipPlacement>& fleet) {
        bool free = true;
        for (const ShipPlacement& p : fleet) {
            forEachShipCell(p.type, p.orientation, p.column, p.row, [&](int c, int r) {
                free = free && !taken[static_cast<std::size_t>(c * GRID_SIZE + r)];
            });
        }
        if (free) {
            all.emplace(keyOf(fleet), 0);
        }
    });
    return all;
}

struct Fit {
    const char* name;
    RuleSet rules;
    TakenCells taken;
    bool fits;
};

const Fit kFits[] = {
    {"three_battleships_on_four", fleetOf(4, {3, 0, 0}), {}, true},
    {"full_four_board", fleetOf(4, {2, 2, 1}), {}, true},
    {"largest_fleet_on_six", fleetOf(6, {3, 3, 3}), {}, true},
    {"largest_fleet_on_ten", fleetOf(10, {3, 3, 3}), {}, true},
    {"no_ships", fleetOf(7, {0, 0, 0}), {}, true},
    {"largest_fleet_on_five", fleetOf(5, {3, 3, 3}), {}, false},
    {"one_cell_too_many", fleetOf(4, {3, 1, 1}), {}, false},
    // Fourteen free cells for twelve, and every type can be placed, but only two rows and
    // two columns are free whole: three Battleships cannot lie side by side.
    {"taken_corners_leave_two_rows", fleetOf(4, {3, 0, 0}), takenAt({{0, 0}, {3, 3}}), false},
    {"taken_cells_around_ships", fleetOf(5, {1, 1, 1}), takenAt({{0, 0}, {2, 2}, {4, 4}, {1, 3}}), true},
    {"every_cell_taken", fleetOf(4, {0, 0, 1}),
     takenAt({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1},
              {2, 2}, {2, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 3}}),
     false},
};

class UniformFleetFits : public ::testing::TestWithParam<Fit> {};

// A layout comes back exactly when one exists, by rejection and by the count alike, and
// it is legal: the rules' ships in type order, on the board, apart, off the taken cells.
TEST_P(UniformFleetFits, ALegalLayoutOrNothing) {
    const Fit& k = GetParam();
    std::mt19937_64 rng(5);
    const RandomWords words = [&] { return rng(); };
    // The count alone is for small boards: on a loose 10 x 10 its states are too many.
    std::vector<std::uint64_t> ways = {UniformFleetOptions{}.rejectionTries};
    if (k.rules.boardSize <= 6) {
        ways.push_back(0);
    }
    for (std::uint64_t tries : ways) {
        const auto fleet = uniformFleet(k.rules, k.taken, words, {tries});
        ASSERT_EQ(fleet.has_value(), k.fits) << "tries " << tries;
        if (!fleet) {
            continue;
        }
        std::vector<int> types;
        Grid used;
        used.fill(0);
        for (const ShipPlacement& p : *fleet) {
            types.push_back(p.type);
            forEachShipCell(p.type, p.orientation, p.column, p.row, [&](int c, int r) {
                ASSERT_TRUE(c >= 0 && r >= 0 && c < k.rules.boardSize && r < k.rules.boardSize);
                EXPECT_FALSE(k.taken[static_cast<std::size_t>(c * GRID_SIZE + r)]);
                EXPECT_EQ(used.at(c, r)++, 0) << "two ships on " << c << "," << r;
            });
        }
        std::vector<int> expect;
        for (int t = 0; t < SHIP_TYPES; ++t) {
            expect.insert(expect.end(), static_cast<std::size_t>(k.rules.shipCount[static_cast<std::size_t>(t)]), t);
        }
        EXPECT_EQ(types, expect);
    }
}

INSTANTIATE_TEST_SUITE_P(Fleets, UniformFleetFits, ::testing::ValuesIn(kFits),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(UniformFleetCount, EqualsTheLayoutsCountedOneByOne) {
    for (const auto& [rules, taken] :
         std::vector<std::pair<RuleSet, TakenCells>>{{fleetOf(4, {3, 0, 0}), {}},
                                                     {fleetOf(5, {1, 2, 1}), takenAt({{2, 2}})},
                                                     {fleetOf(5, {2, 1, 2}), takenAt({{0, 4}, {3, 1}})},
                                                     {fleetOf(6, {1, 1, 1}), {}}}) {
        EXPECT_EQ(countFleets(rules, taken), everyLayout(rules, taken).size());
    }
}

// On a board small enough to list every layout, draws by each way are spread evenly: a
// chi-square over all layouts, checked against its mean with a margin of six standard
// deviations, and no layout is ever missed after forty draws each on average.
TEST(UniformFleetFairness, EveryLayoutAsLikely) {
    const RuleSet rules = fleetOf(4, {1, 1, 1});
    const TakenCells taken = takenAt({{1, 2}});
    for (std::uint64_t tries : {std::uint64_t{20000}, std::uint64_t{0}}) {
        auto all = everyLayout(rules, taken);
        ASSERT_GT(all.size(), 100u);
        std::mt19937_64 rng(20260101 + tries);
        const RandomWords words = [&] { return rng(); };
        const int per = 40;
        const int draws = per * static_cast<int>(all.size());
        for (int i = 0; i < draws; ++i) {
            const auto fleet = uniformFleet(rules, taken, words, {tries});
            ASSERT_TRUE(fleet);
            const auto it = all.find(keyOf(*fleet));
            ASSERT_NE(it, all.end()) << "a layout that is not legal";
            ++it->second;
        }
        double chi = 0;
        for (const auto& [key, seen] : all) {
            EXPECT_GT(seen, 0);
            chi += (seen - per) * (seen - per) / static_cast<double>(per);
        }
        const double df = static_cast<double>(all.size() - 1);
        EXPECT_LT(std::abs(chi - df), 6.0 * std::sqrt(2.0 * df)) << "tries " << tries;
    }
}

// A sampler placing ship by ship among the cells left would tilt a crowded board: a
// Battleship along the top row leaves the others more room than one across the middle.
// The draws by the count keep the true share of layouts with that Battleship.
TEST(UniformFleetFairness, CrowdedBoardKeepsTheTrueShares) {
    const RuleSet rules = fleetOf(4, {2, 1, 1});
    const auto all = everyLayout(rules, {});
    int edge = 0;
    for (const auto& [key, unused] : all) {
        edge += edgeBattleship(key) ? 1 : 0;
    }
    std::mt19937_64 rng(77);
    const RandomWords words = [&] { return rng(); };
    const int draws = 20000;
    int seen = 0;
    for (int i = 0; i < draws; ++i) {
        seen += edgeBattleship(keyOf(*uniformFleet(rules, {}, words, {0}))) ? 1 : 0;
    }
    const double p = static_cast<double>(edge) / static_cast<double>(all.size());
    EXPECT_NEAR(seen / static_cast<double>(draws), p, 5.0 * std::sqrt(p * (1 - p) / draws));
}

}  // namespace
