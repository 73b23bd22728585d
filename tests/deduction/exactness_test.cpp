// The exact figures against brute force: on small boards every legal fleet is replayed
// through the real referee, and the engine's counts must equal the counts of the fleets that
// show what the hidden one showed, cell by cell and type by type.

#include <gtest/gtest.h>

#include "game/deduction/deduction.h"
#include "history_fixture.h"

using namespace vomakl;
using namespace vomakl::testing;

namespace {

RuleSet rulesOf(int n, std::array<int, 3> counts, std::array<int, 3> powers, bool damage) {
    RuleSet r;
    r.boardSize = n;
    r.shipCount = counts;
    r.attackPower = powers;
    r.damageRule = damage;
    return r;
}

struct Case {
    const char* name;
    RuleSet rules;
    std::vector<ShipPlacement> hidden;
    Volleys volleys;
};

const std::vector<ShipPlacement> kOneEach = {
    {Battleship, HORIZONTAL, 0, 0}, {Cruiser, VERTICAL, 4, 1}, {Destroyer, HORIZONTAL, 2, 3}};
// The Destroyer sinks in round 2, the Battleship is hit twice in round 1.
const Volleys kOneEachShots = {{{0, 0}, {2, 3}, {4, 4}, {1, 2}, {1, 0}},
                               {{3, 3}, {0, 4}, {4, 1}, {2, 2}},
                               {{2, 0}, {3, 1}, {0, 2}}};

const std::vector<ShipPlacement> kTwoDestroyers = {{Battleship, VERTICAL, 0, 0},
                                                   {Cruiser, HORIZONTAL, 1, 4},
                                                   {Destroyer, HORIZONTAL, 2, 0},
                                                   {Destroyer, VERTICAL, 4, 2}};
// One Destroyer sinks in round 1, the other is never hit. With all powers 1 only the volley
// tells whether the two Destroyer hits of round 1 sank one ship or hit both.
const Volleys kTwoDestroyersShots = {{{2, 0}, {3, 0}, {0, 2}, {4, 4}},
                                     {{1, 1}, {2, 2}, {3, 3}, {0, 4}},
                                     {{0, 0}, {1, 4}}};

const std::vector<ShipPlacement> kTwoBattleships = {{Battleship, HORIZONTAL, 0, 0},
                                                    {Battleship, HORIZONTAL, 0, 2},
                                                    {Cruiser, VERTICAL, 4, 2},
                                                    {Destroyer, VERTICAL, 2, 3}};
// Round 1 sinks the first Battleship with four hits, which a Battleship across from (1, 0)
// and one down from (0, 0) could also share without a sinking: the volley tells them apart.
const Volleys kTwoBattleshipsShots = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}},
                                      {{0, 2}, {2, 3}, {4, 4}, {0, 4}}};

const std::vector<ShipPlacement> kSixBoard = {
    {Battleship, VERTICAL, 5, 0}, {Cruiser, HORIZONTAL, 0, 5}, {Destroyer, VERTICAL, 2, 1}};
const Volleys kSixBoardShots = {{{2, 1}, {2, 2}, {5, 5}, {0, 0}, {3, 3}},
                                {{5, 0}, {5, 1}, {1, 5}, {4, 4}},
                                {{5, 2}, {5, 3}, {0, 3}}};

const Case kCases[] = {
    {"one_each_sinking", rulesOf(5, {1, 1, 1}, {3, 2, 2}, false), kOneEach, kOneEachShots},
    {"one_each_damage", rulesOf(5, {1, 1, 1}, {3, 2, 2}, true), kOneEach, kOneEachShots},
    {"two_destroyers_equal_powers", rulesOf(5, {1, 1, 2}, {1, 1, 1}, false), kTwoDestroyers,
     kTwoDestroyersShots},
    {"two_destroyers_damage", rulesOf(5, {1, 1, 2}, {3, 2, 2}, true), kTwoDestroyers,
     kTwoDestroyersShots},
    {"two_battleships_damage", rulesOf(5, {2, 1, 1}, {3, 2, 1}, true), kTwoBattleships,
     kTwoBattleshipsShots},
    {"two_battleships_sinking", rulesOf(5, {2, 1, 1}, {3, 2, 1}, false), kTwoBattleships,
     kTwoBattleshipsShots},
    {"six_board_battleship_sinks", rulesOf(6, {1, 1, 1}, {2, 2, 2}, false), kSixBoard,
     kSixBoardShots},
};

void PrintTo(const Case& k, std::ostream* os) {
    *os << k.name;
}

class ExactAgainstBruteForce : public ::testing::TestWithParam<Case> {};

TEST_P(ExactAgainstBruteForce, CountsEqualEveryAgreeingFleet) {
    const Case& k = GetParam();
    const BruteForce truth = bruteForce(k.rules, k.hidden, k.volleys);
    ASSERT_GT(truth.fleets, 1u) << "the fixture should leave more than one fleet";

    const Played played = playAgainst(k.rules, k.hidden, k.volleys);
    const Deduction d = deduce(observe(played.game));
    ASSERT_EQ(d.method, DeductionMethod::Exact);
    EXPECT_EQ(d.fleets, truth.fleets);
    const int n = k.rules.boardSize;
    for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
        for (int c = 0; c < n; ++c) {
            for (int r = 0; r < n; ++r) {
                const auto cell = static_cast<std::size_t>(c * GRID_SIZE + r);
                EXPECT_EQ(d.counts[t][cell], truth.counts[t][cell])
                    << "type " << t << " cell " << c << "," << r;
            }
        }
    }
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            const auto cell = static_cast<std::size_t>(c * GRID_SIZE + r);
            std::uint64_t ship = 0;
            for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
                ship += truth.counts[t][cell];
            }
            const CellProof expect = ship == 0               ? CellProof::Empty
                                     : ship == truth.fleets ? CellProof::Ship
                                                            : CellProof::Open;
            EXPECT_EQ(d.proof[cell], expect) << "cell " << c << "," << r;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SmallBoards, ExactAgainstBruteForce, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Before any round every legal fleet agrees: the count is the number of legal fleets.
TEST(ExactBeforeAnyRound, CountsEveryLegalFleet) {
    const RuleSet rules = rulesOf(5, {1, 2, 1}, {1, 1, 1}, false);
    std::uint64_t legal = 0;
    forEveryFleet(rules, [&](const std::vector<ShipPlacement>&) { ++legal; });
    Observation seen;
    seen.rules = rules;
    const Deduction d = deduce(seen);
    ASSERT_EQ(d.method, DeductionMethod::Exact);
    EXPECT_EQ(d.fleets, legal);
}

}  // namespace

namespace {

// 6 x 6: round 1 sinks one Destroyer with two hits, which might as well have hit both.
const std::vector<ShipPlacement> kSixTwoDestroyers = {{Battleship, HORIZONTAL, 0, 0},
                                                      {Cruiser, VERTICAL, 5, 1},
                                                      {Destroyer, HORIZONTAL, 2, 3},
                                                      {Destroyer, VERTICAL, 0, 4}};
const Volleys kSixTwoDestroyersShots = {{{2, 3}, {3, 3}, {1, 1}, {4, 5}, {5, 5}}};

// Histories after which the enemy's fire power of the round being aimed would tell more
// than the player was told: the hits of the last round may or may not have sunk a ship, and
// only the next volley, once it lands, shows which. The engine must give the figures of
// the told sight, and these differ from the leaky ones.
struct LeakCase {
    const char* name;
    RuleSet rules;
    std::vector<ShipPlacement> hidden;
    Volleys volleys;
};

const LeakCase kLeaks[] = {
    {"destroyer_hits_may_have_sunk_one", rulesOf(5, {1, 1, 2}, {1, 1, 1}, false),
     kTwoDestroyers, {kTwoDestroyersShots[0]}},
    {"four_battleship_hits_may_have_sunk_one", rulesOf(5, {2, 1, 1}, {3, 2, 1}, false),
     kTwoBattleships, {kTwoBattleshipsShots[0]}},
    {"one_of_two_destroyers_sunk_on_six", rulesOf(6, {1, 1, 2}, {2, 2, 2}, false),
     kSixTwoDestroyers, {kSixTwoDestroyersShots[0]}},
};

void PrintTo(const LeakCase& k, std::ostream* os) {
    *os << k.name;
}

class ToldNotLeaked : public ::testing::TestWithParam<LeakCase> {};

TEST_P(ToldNotLeaked, FiguresOfTheToldSight) {
    const LeakCase& k = GetParam();
    const BruteForce told = bruteForce(k.rules, k.hidden, k.volleys, Sight::Told);
    const BruteForce leaky = bruteForce(k.rules, k.hidden, k.volleys, Sight::Leaky);
    ASSERT_NE(told.fleets, leaky.fleets) << "the fixture should tell the two sights apart";

    const Played played = playAgainst(k.rules, k.hidden, k.volleys);
    const Deduction d = deduce(observe(played.game));
    ASSERT_EQ(d.method, DeductionMethod::Exact);
    EXPECT_EQ(d.reading, VolleyReading::Full);
    EXPECT_EQ(d.fleets, told.fleets);
    EXPECT_EQ(d.counts, told.counts);
}

INSTANTIATE_TEST_SUITE_P(Histories, ToldNotLeaked, ::testing::ValuesIn(kLeaks),
                         [](const auto& p) { return std::string(p.param.name); });

// The enemy's fire power of the round being aimed changes nothing: the same history with
// another hidden fleet behind the next volley gives the same figures.
TEST(ToldNotLeaked, TheComingVolleyIsNotRead) {
    const RuleSet rules = rulesOf(5, {1, 1, 2}, {1, 1, 1}, false);
    Played played = playAgainst(rules, kTwoDestroyers, {kTwoDestroyersShots[0]});
    const Deduction before = deduce(observe(played.game));
    played.game.foeVolleySize += 1;
    played.game.volleySize += 2;
    const Deduction after = deduce(observe(played.game));
    EXPECT_EQ(before.counts, after.counts);
    EXPECT_EQ(before.fleets, after.fleets);
}

}  // namespace
