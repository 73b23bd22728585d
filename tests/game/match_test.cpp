// Whole matches against the computer, played on the game state alone.

#include <gtest/gtest.h>

#include <random>

#include "computer_fixture.h"
#include "game/computer/placement.h"
#include "game/computer/targeting.h"
#include "game/round.h"
#include "game/volley.h"
#include "game_fixture.h"
#include "tests/support/recording_notices.h"

using namespace vomakl;
using namespace vomakl::testing;

namespace {

struct OwnShip {
    int type, orientation, c, r;
};

// Match start and placement as the main window runs them, then round 1 begins.
Game startMatch(const RuleSet& rules, bool testMode, std::uint32_t seed,
                const std::vector<OwnShip>& fleet, RecordingNotices& notices) {
    Game g = freshGame(rules);
    g.testMode = testMode;
    if (!testMode) {
        g.rand.seed(seed);
    }
    for (std::size_t i = 0; i < fleet.size(); ++i) {
        placeOwnShip(g, static_cast<int>(i), fleet[i].type, fleet[i].orientation, fleet[i].c,
                     fleet[i].r);
    }
    initialVolleySizes(g);
    drawComputerStyles(g);
    placeComputerFleet(g, notices);
    EXPECT_TRUE(walkToPhase(g, PHASE_AIMING));
    RoundScreen quiet;
    startRound(g, quiet);
    return g;
}

// One round: the player's marks, the computer's volley, the resolution.
RoundReport playRound(Game& g, const std::vector<Cell>& shots) {
    markShots(g, shots);
    chooseComputerVolley(g);
    RoundScreen quiet;
    return confirmAndResolve(g, quiet);
}

int scriptedRound(int c, int r) {
    if (c <= 7) {
        return c + 1;
    }
    if (c == 8) {
        return r == 0 ? 19 : r == 1 ? 29 : r == 2 ? 15 : 9;
    }
    return 0;
}

struct RoundPlan {
    std::vector<Cell> shots;
    int volley, foeVolley;              // at the start of the round
    int volleyDamage, foeVolleyDamage;  // the same with the damage rule
    std::array<int, 3> hits;
    int foeHit;
};

// Test mode, default rules. The computer's fleet from the unseeded generator is Battleship
// (0..3, 9), Cruiser (7..9, 8), Destroyers (4..5, 5) and (1, 7..8); round 1's script moves
// the first three to the top rows but leaves their old cells in foeFleet. The computer
// fires column c in round c + 1. Own fleet: Battleship down column 2 (sunk in round 3),
// Cruiser across row 5 from column 3, Destroyers across (6..7, 9) and down column 9.
TEST(WholeMatch, TestModeAgainstTheScript) {
    const std::vector<OwnShip> fleet = {{Battleship, VERTICAL, 2, 0},
                                        {Cruiser, HORIZONTAL, 3, 5},
                                        {Destroyer, HORIZONTAL, 6, 9},
                                        {Destroyer, VERTICAL, 9, 0}};
    const RoundPlan plan[] = {
        // The scripted ships: every shot hits.
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}},
         9,
         9,
         9,
         9,
         {4, 3, 2},
         0},
        // Their old cells still count as intact cells of their types. Without the damage
        // rule only the listed placements fire (the second Destroyer: 2); with it all
        // intact cells are pooled (4 + 3 + 4 cells: 3 + 2 + 4 shots).
        {{{0, 9}, {1, 9}, {2, 9}, {3, 9}, {7, 8}, {8, 8}, {9, 8}, {4, 5}, {5, 5}},
         9,
         2,
         9,
         9,
         {4, 3, 2},
         0},
        // Round 3: the computer fires column 2 and sinks the Battleship.
        {{{1, 7}, {9, 9}, {5, 0}}, 9, 2, 9, 2, {0, 0, 1}, 1},
        // Round 4: the last opponent cell; the computer hits the Cruiser at (3, 5).
        {{{1, 8}}, 6, 2, 6, 1, {0, 0, 1}, 1},
    };
    for (bool damage : {false, true}) {
        RuleSet rules;
        rules.damageRule = damage;
        RecordingNotices notices;
        Game g = startMatch(rules, true, 0, fleet, notices);
        for (std::size_t i = 0; i < std::size(plan); ++i) {
            const RoundPlan& p = plan[i];
            const int round = static_cast<int>(i) + 1;
            const auto R = static_cast<std::size_t>(round);
            SCOPED_TRACE(::testing::Message() << "damage " << damage << " round " << round);
            ASSERT_EQ(g.currentRound, round);
            ASSERT_EQ(g.phase, PHASE_AIMING);
            EXPECT_EQ(g.volleySize, damage ? p.volleyDamage : p.volley);
            EXPECT_EQ(g.foeVolleySize, damage ? p.foeVolleyDamage : p.foeVolley);
            ASSERT_LE(static_cast<int>(p.shots.size()), g.volleySize);
            const RoundReport report = playRound(g, p.shots);
            // The computer's volleys are exactly the script, whatever its volley size.
            for (int c = 0; c < 10; ++c) {
                for (int r = 0; r < 10; ++r) {
                    ASSERT_EQ(g.foeShots.at(c, r), scriptedRound(c, r));
                    ASSERT_EQ(g.myFleet.at(c, r) == -2, c < round);
                }
            }
            for (int t = 0; t < 3; ++t) {
                EXPECT_EQ(g.roundHits[static_cast<std::size_t>(t)][R],
                          p.hits[static_cast<std::size_t>(t)]);
                EXPECT_EQ(report.hits[static_cast<std::size_t>(t)],
                          p.hits[static_cast<std::size_t>(t)]);
            }
            EXPECT_EQ(g.myVolleyHit[R], 1);
            EXPECT_EQ(g.foeVolleyHit[R], p.foeHit);
            EXPECT_EQ(report.foeHit, p.foeHit == 1);
        }
        EXPECT_EQ(g.phase, PHASE_GAME_OVER);
        EXPECT_EQ(g.matchResult, RESULT_WON);
        EXPECT_EQ(g.currentRound, 5);
        EXPECT_EQ(countCells(g.foeFleet, 10, -1), 100);
        EXPECT_EQ(g.volleySize, damage ? 5 : 6);  // Cruiser 2 of 3 cells: 1.33 rounds to 1
        EXPECT_EQ(g.foeVolleySize, 0);
        for (std::size_t r = 5; r <= MAX_ROUNDS; ++r) {
            EXPECT_EQ(g.myVolleyHit[r] + g.foeVolleyHit[r] + g.roundHits[0][r], 0);
        }
    }
}

TEST(WholeMatch, TestModeEndings) {
    struct Case {
        const char* name;
        int roundLimit;
        std::vector<OwnShip> fleet;
        int endRound;  // currentRound at the end
        int result;
        std::vector<int> volleys;  // at the start of rounds 1, 2, ...
    };
    const Case cases[] = {
        // One ship a column in columns 0 to 3: one sunk every round.
        {"the script sinks the fleet",
         21,
         {{Battleship, VERTICAL, 0, 0},
          {Cruiser, VERTICAL, 1, 4},
          {Destroyer, VERTICAL, 2, 8},
          {Destroyer, VERTICAL, 3, 1}},
         5,
         RESULT_LOST,
         {9, 6, 4, 2}},
        // Columns 6 to 9 are not fired at within six rounds; nobody fires at anything.
        {"six rounds without a decision",
         6,
         {{Battleship, VERTICAL, 6, 0},
          {Cruiser, VERTICAL, 7, 0},
          {Destroyer, VERTICAL, 8, 0},
          {Destroyer, VERTICAL, 9, 5}},
         7,
         RESULT_DRAW,
         {9, 9, 9, 9, 9, 9}},
    };
    for (const auto& c : cases) {
        RuleSet rules;
        rules.roundLimit = c.roundLimit;
        RecordingNotices notices;
        Game g = startMatch(rules, true, 0, c.fleet, notices);
        std::vector<int> volleys;
        while (g.phase == PHASE_AIMING && g.currentRound <= 30) {
            volleys.push_back(g.volleySize);
            playRound(g, {});
        }
        EXPECT_EQ(g.phase, PHASE_GAME_OVER) << c.name;
        EXPECT_EQ(g.matchResult, c.result) << c.name;
        EXPECT_EQ(g.currentRound, c.endRound) << c.name;
        EXPECT_EQ(volleys, c.volleys) << c.name;
        for (std::size_t r = 1; r < static_cast<std::size_t>(c.endRound); ++r) {
            EXPECT_EQ(g.foeVolleyHit[r], c.result == RESULT_LOST ? 1 : 0) << c.name << r;
            EXPECT_EQ(g.myVolleyHit[r], 0) << c.name;
        }
    }
}

std::vector<Cell> cellsOfPlacements(const Game& g) {
    std::vector<Cell> out;
    for (const ShipPlacement& p : g.foePlacements) {
        for (int k = 0; p.type >= 0 && k < shipLength[static_cast<std::size_t>(p.type)]; ++k) {
            out.push_back({p.column + (p.orientation == HORIZONTAL ? k : 0),
                           p.row + (p.orientation == HORIZONTAL ? 0 : k)});
        }
    }
    return out;
}

const std::vector<OwnShip> kSpreadFleet = {{Battleship, HORIZONTAL, 1, 1},
                                           {Cruiser, VERTICAL, 8, 2},
                                           {Destroyer, HORIZONTAL, 3, 6},
                                           {Destroyer, VERTICAL, 5, 8}};

TEST(WholeMatch, SeededMatchWonInTheFirstRound) {
    // One ship of each type at power 3: the nine shots of round 1 cover the nine cells of
    // the computer's fleet (which the test reads from its placements).
    RuleSet rules;
    rules.shipCount = {1, 1, 1};
    rules.attackPower = {3, 3, 3};
    const std::vector<OwnShip> fleet(kSpreadFleet.begin(), kSpreadFleet.begin() + 3);
    for (std::uint32_t seed : {2u, 77u, 1234u, 99999u, 0xC0FFEEu}) {
        RecordingNotices notices;
        Game g = startMatch(rules, false, seed, fleet, notices);
        const auto target = cellsOfPlacements(g);
        ASSERT_EQ(target.size(), 9u);
        playRound(g, target);
        EXPECT_EQ(countCells(g.foeShots, 10, 1), 9) << seed;
        EXPECT_EQ(g.roundHits[0][1], 4);
        EXPECT_EQ(g.roundHits[1][1], 3);
        EXPECT_EQ(g.roundHits[2][1], 2);
        EXPECT_EQ(g.phase, PHASE_GAME_OVER);
        EXPECT_EQ(g.matchResult, RESULT_WON) << seed;
        EXPECT_EQ(g.currentRound, 2);
        EXPECT_EQ(g.foeVolleySize, 0);
    }
}

TEST(WholeMatch, SeededMatchLostByAPlayerWhoNeverFires) {
    // The computer keeps nine shots a round and never repeats a cell, so within twelve
    // rounds every cell of the 10 x 10 board has been fired at.
    for (std::uint32_t seed : {3u, 5u, 4242u, 31337u}) {
        RecordingNotices notices;
        Game g = startMatch(RuleSet{}, false, seed, kSpreadFleet, notices);
        int fired = 0;
        while (g.phase == PHASE_AIMING) {
            const int round = g.currentRound;
            ASSERT_EQ(g.foeVolleySize, 9);
            playRound(g, {});
            const int now = countCells(g.foeShots, 10, round);
            EXPECT_EQ(now, std::min(9, 100 - fired)) << seed << " round " << round;
            fired += now;
        }
        EXPECT_EQ(g.matchResult, RESULT_LOST) << seed;
        EXPECT_LE(g.currentRound, 13) << seed;
        EXPECT_EQ(countCells(g.myFleet, 10, -2), fired);
    }
}

// Packs the own fleet across the rows; a ship that finds no room stays in the dock.
void packOwnFleet(Game& g) {
    const int n = g.rules.boardSize;
    int index = 0;
    for (int t = 0; t < 3; ++t) {
        const int len = shipLength[static_cast<std::size_t>(t)];
        for (int i = 0; i < g.rules.shipCount[static_cast<std::size_t>(t)]; ++i, ++index) {
            bool placed = false;
            for (int r = 0; r < n && !placed; ++r) {
                for (int c = 0; c + len <= n && !placed; ++c) {
                    bool free = true;
                    for (int k = 0; k < len; ++k) {
                        free = free && g.myFleet.at(c + k, r) == -1;
                    }
                    if (free) {
                        placeOwnShip(g, index, t, HORIZONTAL, c, r);
                        placed = true;
                    }
                }
            }
            if (!placed) {
                // Where the dock's cells lie, left of and below the fleet board.
                g.ownPlacements[static_cast<std::size_t>(index)] = {t, HORIZONTAL, -12, n + 1};
            }
        }
    }
}

// For one board size: every ship count and attack power under both damage rules, one
// match each with its own seed and round limit.
class ComputerInvariants : public ::testing::TestWithParam<int> {};

TEST_P(ComputerInvariants, NeverFiresTwiceOrOffTheBoardAndNeverOverlaps) {
    const int n = GetParam();
    std::uint32_t seed = static_cast<std::uint32_t>(n) * 100000u;
    for (int counts = 0; counts < 27; ++counts) {
        for (int powers = 0; powers < 27; ++powers) {
            for (bool damage : {false, true}) {
                ++seed;
                RuleSet rules;
                rules.boardSize = n;
                rules.shipCount = {1 + counts % 3, 1 + counts / 3 % 3, 1 + counts / 9};
                rules.attackPower = {1 + powers % 3, 1 + powers / 3 % 3, 1 + powers / 9};
                rules.roundLimit = 6 + 3 * static_cast<int>(seed % 9);
                rules.damageRule = damage;
                Game g = freshGame(rules);
                g.rand.seed(seed * 2654435761u);
                packOwnFleet(g);
                initialVolleySizes(g);
                drawComputerStyles(g);
                RecordingNotices notices;
                placeComputerFleet(g, notices);
                const int beyond = expectFleetMatchesPlacements(g);
                ASSERT_EQ(beyond, static_cast<int>(notices.cautions.size()))
                    << n << " " << counts << " " << seed;
                RoundScreen quiet;
                ASSERT_TRUE(walkToPhase(g, PHASE_AIMING));
                startRound(g, quiet);
                std::minstd_rand player(seed);
                while (g.phase == PHASE_AIMING) {
                    const int round = g.currentRound;
                    // The player fires one shot at a free cell, to keep the match long.
                    const int pc = static_cast<int>(player() % static_cast<unsigned>(n));
                    const int pr = static_cast<int>(player() % static_cast<unsigned>(n));
                    if (g.myShots.at(pc, pr) == -1) {
                        markShots(g, {{pc, pr}});
                    }
                    const Grid before = g.foeShots;
                    const int free = countCells(before, n, -1);
                    chooseComputerVolley(g);
                    int fired = 0;
                    for (int c = 0; c < 10; ++c) {
                        for (int r = 0; r < 10; ++r) {
                            if (g.foeShots.at(c, r) == before.at(c, r)) {
                                continue;
                            }
                            ASSERT_TRUE(c < n && r < n) << "off the board";
                            ASSERT_EQ(before.at(c, r), -1) << "fired twice";
                            ASSERT_EQ(g.foeShots.at(c, r), round);
                            ++fired;
                        }
                    }
                    ASSERT_EQ(fired, std::min(g.foeVolleySize, free))
                        << n << " " << counts << " " << powers << " " << seed;
                    confirmAndResolve(g, quiet);
                }
                ASSERT_EQ(g.phase, PHASE_GAME_OVER);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BoardSizes, ComputerInvariants, ::testing::Range(5, 11));

}  // namespace
