// The figures come from what the player saw and nothing else, and bad input is refused
// without harm.

#include <gtest/gtest.h>

#include "game/deduction/deduction.h"
#include "history_fixture.h"

using namespace vomakl;
using namespace vomakl::testing;

namespace {

// Two hidden fleets that differ only in the second Destroyer, which no shot comes near:
// the player sees the same hits and volleys, so every figure must be the same.
TEST(HiddenFleet, SameSightSameFigures) {
    const RuleSet rules;  // default: 10 x 10, one Battleship, one Cruiser, two Destroyers
    const std::vector<ShipPlacement> first = {{Battleship, HORIZONTAL, 0, 0},
                                              {Cruiser, HORIZONTAL, 0, 2},
                                              {Destroyer, HORIZONTAL, 0, 4},
                                              {Destroyer, HORIZONTAL, 0, 6}};
    std::vector<ShipPlacement> second = first;
    second[3] = {Destroyer, VERTICAL, 7, 7};
    const Volleys volleys = {
        {{0, 0}, {1, 2}, {9, 9}, {5, 5}, {7, 5}, {3, 3}, {2, 9}, {9, 0}, {4, 4}},
        {{1, 0}, {0, 4}, {1, 4}, {8, 1}, {8, 3}, {6, 2}, {2, 6}, {4, 8}, {9, 4}},
        {{2, 0}, {3, 0}, {5, 1}, {3, 7}, {6, 6}}};
    const Played a = playAgainst(rules, first, volleys);
    const Played b = playAgainst(rules, second, volleys);
    ASSERT_TRUE(sameSight(a, b, 3));
    ASSERT_NE(a.game.foeFleet.cells, b.game.foeFleet.cells);

    const Deduction da = deduce(observe(a.game));
    const Deduction db = deduce(observe(b.game));
    ASSERT_TRUE(da.agrees());
    EXPECT_EQ(da.method, db.method);
    EXPECT_EQ(da.fleets, db.fleets);
    EXPECT_EQ(da.counts, db.counts);
    EXPECT_EQ(da.proof, db.proof);
    // The Battleship and the first Destroyer have sunk: their cells are proven.
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(da.proof[static_cast<std::size_t>(c * GRID_SIZE)], CellProof::Ship);
    }
}

// Marks of the round being aimed are not yet seen: they change nothing.
TEST(HiddenFleet, MarksOfTheCurrentRoundAreLeftOut) {
    const RuleSet rules;
    const std::vector<ShipPlacement> fleet = {{Battleship, VERTICAL, 3, 3},
                                              {Cruiser, HORIZONTAL, 5, 0},
                                              {Destroyer, HORIZONTAL, 0, 9},
                                              {Destroyer, VERTICAL, 9, 5}};
    Played p = playAgainst(rules, fleet, {{{3, 3}, {5, 0}, {1, 1}, {0, 9}}});
    const Deduction before = deduce(observe(p.game));
    p.game.myShots.at(3, 4) = p.game.currentRound;
    p.game.myShots.at(6, 0) = p.game.currentRound;
    const Deduction after = deduce(observe(p.game));
    EXPECT_EQ(before.counts, after.counts);
    EXPECT_EQ(before.fleets, after.fleets);
}

struct BadInput {
    const char* name;
    void (*spoil)(Observation&);
    bool agrees;  // whether a fleet can still agree
    VolleyReading reading = VolleyReading::Full;  // the reading it agrees under
};

Observation oneRound() {
    Observation seen;
    seen.rules.boardSize = 6;
    seen.rounds = 1;
    for (int cell : {0, 11, 22, 33}) {
        seen.shotRound[static_cast<std::size_t>(cell)] = 1;
    }
    seen.hits[Destroyer][1] = 1;
    return seen;
}

const BadInput kBad[] = {
    {"negative_hits", [](Observation& o) { o.hits[Cruiser][1] = -1; }, false},
    {"hits_beyond_any_fleet", [](Observation& o) { o.hits[Battleship][1] = 13; }, false},
    {"more_destroyer_hits_than_cells", [](Observation& o) { o.hits[Destroyer][1] = 5; }, false},
    {"hits_without_shots", [](Observation& o) { o.hits[Cruiser][1] = 3; }, false},
    {"huge_hits", [](Observation& o) { o.hits[Battleship][1] = 1 << 30; }, false},
    {"rounds_beyond_thirty",
     [](Observation& o) {
         o.rounds = 99;
         o.shotRound[5] = 127;
     },
     true},
    {"negative_shot_rounds", [](Observation& o) { o.shotRound[44] = -128; }, true},
    {"shots_off_the_board", [](Observation& o) { o.shotRound[99] = 1; }, true},
    {"rules_out_of_range",
     [](Observation& o) {
         o.rules.boardSize = 42;
         o.rules.shipCount = {0, 7, 9};
         o.rules.attackPower = {-1, 100, 0};
     },
     true},
    // Counts below zero are held to none, and no Destroyer can take the seen hit.
    {"negative_ship_count", [](Observation& o) { o.rules.shipCount = {1, 1, -3}; }, false},
    // Round 1's volley is the rules' 9 shots: fewer landed shots read as a short volley,
    // more as counts that tell nothing.
    {"fewer_shots_landed_than_fired",
     [](Observation& o) {
         o.foeLanded[1] = 5;
         o.foeRoom[1] = 36;
     },
     true, VolleyReading::AtLeast},
    {"more_shots_landed_than_any_fleet_fires",
     [](Observation& o) {
         o.foeLanded[1] = 12;
         o.foeRoom[1] = 36;
     },
     true, VolleyReading::Ignored},
    {"volley_cut_by_the_free_cells",
     [](Observation& o) {
         o.foeLanded[1] = 4;
         o.foeRoom[1] = 4;
     },
     true, VolleyReading::Full},
    {"damage_volley_against_the_hits",
     [](Observation& o) {
         o.rules.damageRule = true;
         o.rounds = 2;
         o.foeLanded[2] = 9;  // one Destroyer hit leaves 8
         o.foeRoom[2] = 27;
     },
     true, VolleyReading::Ignored},
    {"hits_against_every_reading", [](Observation& o) { o.hits[Cruiser][1] = 2; }, false},
};

class Refuses : public ::testing::TestWithParam<BadInput> {};

TEST_P(Refuses, WithoutHarm) {
    Observation seen = oneRound();
    GetParam().spoil(seen);
    const Deduction d = deduce(seen);
    EXPECT_EQ(d.agrees(), GetParam().agrees);
    if (d.agrees()) {
        EXPECT_EQ(d.reading, GetParam().reading);
    }
    for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
        for (double p : d.typeProbability[t]) {
            EXPECT_TRUE(p >= 0.0 && p <= 1.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Observations, Refuses, ::testing::ValuesIn(kBad),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
