#include <gtest/gtest.h>

#include "computer_fixture.h"
#include "game/computer/player_side.h"
#include "game/computer/targeting.h"
#include "game_fixture.h"

using namespace vomakl;
using namespace vomakl::testing;

namespace {

// A game in round `round` of `limit`, with the computer's earlier shots at `earlier`: they
// hold -2 in myFleet and round 1 in foeShots.
Game gameInRound(int round, int limit, int volley, const std::vector<Cell>& earlier, int style = 0,
                 int n = 10) {
    RuleSet rules;
    rules.boardSize = n;
    rules.roundLimit = limit;
    Game g = freshGame(rules);
    g.currentRound = round;
    g.foeVolleySize = volley;
    g.targetingStyle = style;
    for (const Cell& x : earlier) {
        g.myFleet.at(x.c, x.r) = -2;
        g.foeShots.at(x.c, x.r) = 1;
    }
    return g;
}

std::vector<Cell> shotsOfRound(const Game& g, int round) {
    std::vector<Cell> out;
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            if (g.foeShots.at(c, r) == round) {
                out.push_back({c, r});
            }
        }
    }
    return out;
}

bool firedAt(const Game& g, int c, int r) {
    return g.foeShots.at(c, r) == g.currentRound;
}

TEST(ComputerTargeting, RoundOneUsesOnlyTheMainMethod) {
    // A gap that the patterns would fill; in round 1 the first draws place the volley.
    const std::uint32_t seed =
        findSeed([](const Draws& d) { return d[0] % 10 != 1 && d[0] % 10 != 0 && d[1] % 10 != 0; });
    const Draws d = drawsFrom(seed);
    for (int style : {0, 1}) {
        Game g = gameInRound(1, 21, 1, {{0, 0}, {2, 0}}, style);
        g.rand.seed(seed);
        chooseComputerVolley(g);
        ASSERT_EQ(shotsOfRound(g, 1).size(), 3u) << style;  // two earlier plus this one
        EXPECT_TRUE(firedAt(g, d[0] % 10, d[1] % 10)) << style;
        EXPECT_FALSE(firedAt(g, 1, 0)) << style;
    }
}

TEST(ComputerTargeting, PassRollsAreDrawnEvenWhenNothingFires) {
    // Round 2 with no earlier shot: rolls for A, C and E, then the scatter.
    Game g = gameInRound(2, 21, 1, {});
    g.rand.seed(777);
    const Draws d = drawsFrom(777);
    chooseComputerVolley(g);
    ASSERT_EQ(shotsOfRound(g, 2).size(), 1u);
    EXPECT_TRUE(firedAt(g, d[3] % 10, d[4] % 10));

    // Nothing due: the three rolls are still drawn; the scatter draws nothing, the knight
    // walk its start.
    for (const auto& [style, draws] : {std::pair{0, 3}, std::pair{1, 5}}) {
        Game idle = gameInRound(2, 21, 0, {{4, 4}, {5, 4}, {6, 4}}, style);
        idle.rand.seed(777);
        chooseComputerVolley(idle);
        EXPECT_TRUE(shotsOfRound(idle, 2).empty());
        Rand15 seeded;
        seeded.seed(777);
        EXPECT_EQ(idle.rand.state(), stateAfter(seeded, draws)) << style;
    }
}

struct GapCase {
    int round, limit;
    int firstRoll;    // rand15 % 100 of the pass's first draw
    bool secondHigh;  // the roll drawn again after the first shot exceeds 50
    std::vector<Cell> expect;
};

TEST(ComputerTargeting, GapFillFiresAboveFiftyAndRedrawsAfterEveryShot) {
    // Two gaps across, at (1, 0) and (5, 0), away from the interior that pass E spreads from.
    const std::vector<Cell> earlier = {{0, 0}, {2, 0}, {4, 0}, {6, 0}};
    const GapCase cases[] = {
        {2, 21, 51, true, {{1, 0}, {3, 0}}},  // 51 fires, and so does the redrawn roll
        {2, 21, 51, false, {{1, 0}}},         // the redrawn roll stops the rest of the pass
        {2, 21, 50, true, {}},                // 50 fires nothing and draws nothing more
        {6, 6, 41, true, {{1, 0}, {3, 0}}},   // the last round adds 10: 41 rolls 51
        {6, 6, 40, true, {}},
    };
    for (const auto& c : cases) {
        const int bonus = (10 * c.round) / c.limit;
        const std::uint32_t seed = findSeed([&](const Draws& d) {
            return d[0] % 100 == c.firstRoll && (d[1] % 100 + bonus > 50) == c.secondHigh;
        });
        Game g = gameInRound(c.round, c.limit, 2, earlier);
        g.rand.seed(seed);
        chooseComputerVolley(g);
        for (const Cell& x : c.expect) {
            EXPECT_TRUE(firedAt(g, x.c, x.r)) << c.firstRoll << " " << x.c;
        }
        const int gapsFired = firedAt(g, 1, 0) + firedAt(g, 3, 0) + firedAt(g, 5, 0);
        if (c.expect.size() == 2) {
            EXPECT_EQ(gapsFired, 2);
            // A's roll, one redraw per shot, then C's and E's rolls; nothing left for the
            // scatter to draw.
            Rand15 seeded;
            seeded.seed(seed);
            EXPECT_EQ(g.rand.state(), stateAfter(seeded, 1 + 2 + 2));
        }
        EXPECT_EQ(shotsOfRound(g, c.round).size(), 2u);  // the scatter fires what is left
        if (c.expect.empty()) {
            // Pass A fired nothing: the shots come from draws 4 on (A, C, E rolls first).
            const Draws d = drawsFrom(seed);
            const Cell scatter{d[3] % 10, d[4] % 10};
            if ((scatter.c != 1 && scatter.c != 3 && scatter.c != 5) || scatter.r != 0) {
                EXPECT_TRUE(firedAt(g, scatter.c, scatter.r));
            }
        }
    }
}

TEST(ComputerTargeting, PairExtensionStaysOnTheBoard) {
    struct Case {
        std::vector<Cell> pair;
        int volley;
        std::vector<Cell> extension;
    };
    const Case cases[] = {
        {{{8, 3}, {9, 3}}, 1, {{7, 3}}},          // columns N - 2 and N - 1: only N - 3
        {{{3, 5}, {4, 5}}, 2, {{5, 5}, {2, 5}}},  // right first, then left
        {{{6, 8}, {6, 9}}, 1, {{6, 7}}},          // down the last rows
        {{{0, 3}, {0, 4}}, 2, {{0, 5}, {0, 2}}},
    };
    const auto isExtension = [](const Case& c, int col, int row) {
        for (const Cell& x : c.extension) {
            if (x.c == col && x.r == row) {
                return true;
            }
        }
        return false;
    };
    for (const auto& c : cases) {
        for (bool high : {true, false}) {
            // Draws: A's roll, then C's roll (D goes on with it). Above 50, one redraw per
            // shot, then E's roll kept low. At 50 nothing extends: E's roll low, and the
            // scatter's first cell away from the extension.
            const std::uint32_t seed = findSeed([&](const Draws& d) {
                if (high) {
                    return d[1] % 100 > 50 && d[2] % 100 > 50 && d[3] % 100 + 5 <= 60;
                }
                return d[1] % 100 == 50 && d[2] % 100 + 5 <= 60 &&
                       !isExtension(c, d[3] % 10, d[4] % 10);
            });
            Game g = gameInRound(2, 21, c.volley, c.pair);
            g.rand.seed(seed);
            chooseComputerVolley(g);
            ASSERT_EQ(shotsOfRound(g, 2).size(), static_cast<std::size_t>(c.volley));
            for (const Cell& x : c.extension) {
                EXPECT_EQ(firedAt(g, x.c, x.r), high) << x.c << "," << x.r;
            }
            if (!high) {
                const Draws d = drawsFrom(seed);
                EXPECT_TRUE(firedAt(g, d[3] % 10, d[4] % 10));
            }
        }
    }
}

TEST(ComputerTargeting, SpreadTriesRightLeftBelowAbove) {
    struct Case {
        std::vector<Cell> blocked;  // neighbours of (4, 4) already fired at
        int roll;                   // rand15 % 100 of E's roll; round 2 of 21 adds 5
        Cell expect;
    };
    const Case cases[] = {
        {{}, 56, {5, 4}},
        {{{5, 4}}, 99, {3, 4}},
        {{{5, 4}, {3, 4}}, 70, {4, 5}},
        {{{5, 4}, {3, 4}, {4, 5}}, 56, {4, 3}},
        {{}, 55, {-1, -1}},  // 60 does not spread
    };
    for (const auto& c : cases) {
        // A's and C's rolls find nothing to fill; the scatter's first cell is not a
        // neighbour of (4, 4).
        const std::uint32_t seed = findSeed([&](const Draws& d) {
            const int sc = d[3] % 10, sr = d[4] % 10;
            const bool neighbour = (sc == 4 && (sr == 3 || sr == 5)) ||
                                   (sr == 4 && (sc == 3 || sc == 5)) || (sc == 4 && sr == 4);
            return d[2] % 100 == c.roll && !neighbour;
        });
        Game g = gameInRound(2, 21, 1, {{4, 4}});
        for (const Cell& x : c.blocked) {
            g.foeShots.at(x.c, x.r) = 1;
        }
        g.rand.seed(seed);
        chooseComputerVolley(g);
        ASSERT_EQ(shotsOfRound(g, 2).size(), 1u);
        if (c.expect.c >= 0) {
            EXPECT_TRUE(firedAt(g, c.expect.c, c.expect.r)) << c.roll;
        } else {
            const Draws d = drawsFrom(seed);
            EXPECT_TRUE(firedAt(g, d[3] % 10, d[4] % 10));
        }
    }
}

TEST(ComputerTargeting, StyleTurnsToScatterFromHalfTheMatch) {
    struct Case {
        int round, limit, style;
    };
    const Case cases[] = {{10, 21, 1}, {11, 21, 0}, {2, 6, 1}, {3, 6, 0}, {14, 30, 1}, {15, 30, 0}};
    for (const auto& c : cases) {
        Game g = gameInRound(c.round, c.limit, 0, {}, 1);
        chooseComputerVolley(g);
        EXPECT_EQ(g.targetingStyle, c.style) << c.round << "/" << c.limit;
    }
}

TEST(ComputerTargeting, KnightWalkLeavingTheBoardGoesThroughTheFallback) {
    // Start (0, 0), first move k = 4 (-2, -1): off the board at once.
    const std::uint32_t seed =
        findSeed([](const Draws& d) { return d[0] % 10 == 0 && d[1] % 10 == 0 && d[2] % 8 == 4; });
    Game g = gameInRound(1, 21, 4, {}, 1);
    g.rand.seed(seed);
    chooseComputerVolley(g);
    const auto shots = shotsOfRound(g, 1);
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_TRUE(firedAt(g, 0, 0));
    for (const Cell& x : shots) {
        if (x.c != 0 || x.r != 0) {
            // The fallback's first stage fires only at interior cells.
            EXPECT_TRUE(x.c >= 1 && x.c <= 8 && x.r >= 1 && x.r <= 8) << x.c << "," << x.r;
        }
    }
}

TEST(ComputerTargeting, FewerFreeCellsThanShotsFiresEveryFreeCell) {
    Game g = gameInRound(8, 21, 9, {}, 1, 6);
    std::vector<Cell> free = {{0, 0}, {5, 5}, {2, 3}, {3, 2}};
    for (int c = 0; c < 6; ++c) {
        for (int r = 0; r < 6; ++r) {
            g.foeShots.at(c, r) = 1 + (c + r) % 7;
        }
    }
    for (const Cell& x : free) {
        g.foeShots.at(x.c, x.r) = -1;
    }
    const Grid before = g.foeShots;
    chooseComputerVolley(g);
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            const bool wasFree = before.at(c, r) == -1 && c < 6 && r < 6;
            EXPECT_EQ(g.foeShots.at(c, r), wasFree ? 8 : before.at(c, r)) << c << "," << r;
        }
    }
}

TEST(ComputerTargeting, FallbackDrawsItsTriesAndTheSweepOrderEvenWithNothingFree) {
    Game g = gameInRound(5, 21, 0, {});
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            g.foeShots.at(c, r) = 2;
        }
    }
    const Rand15 start = g.rand;
    int due = 3;
    fallbackTargeting(g, due);
    EXPECT_EQ(due, 3);
    EXPECT_EQ(g.rand.state(), stateAfter(start, 2 * 5000 + 2 * 5000 + 1));
    due = 0;
    const Rand15 again = g.rand;
    fallbackTargeting(g, due);
    EXPECT_EQ(g.rand.state(), stateAfter(again, 1));
}

TEST(ComputerTargeting, TestScriptReplacesTheVolleysAndTheFirstThreeShips) {
    for (int n : {10, 5, 7}) {
        RuleSet rules;
        rules.boardSize = n;
        Game g = freshGame(rules);
        g.testMode = true;
        g.foeFleet.at(4, 4) = Destroyer;  // a ship of the random placement stays
        g.foePlacements[3] = {Destroyer, VERTICAL, 4, 4};
        g.currentRound = 1;
        g.foeVolleySize = 9;
        chooseComputerVolley(g);
        for (int c = 0; c < 10; ++c) {
            for (int r = 0; r < 10; ++r) {
                int expect = -1;
                if (c < n && r < n) {
                    expect = c <= 7   ? c + 1
                             : c == 9 ? 0
                             : r == 0 ? 19
                             : r == 1 ? 29
                             : r == 2 ? 15
                                      : 9;
                }
                EXPECT_EQ(g.foeShots.at(c, r), expect) << n << ": " << c << "," << r;
            }
        }
        EXPECT_EQ(g.foePlacements[0], (ShipPlacement{Battleship, HORIZONTAL, 0, 0}));
        EXPECT_EQ(g.foePlacements[1], (ShipPlacement{Cruiser, HORIZONTAL, 0, 1}));
        EXPECT_EQ(g.foePlacements[2], (ShipPlacement{Destroyer, HORIZONTAL, 0, 2}));
        EXPECT_EQ(g.foePlacements[3], (ShipPlacement{Destroyer, VERTICAL, 4, 4}));
        Grid fleet;
        fleet.fill(-1);
        for (int k = 0; k < 4; ++k) {
            fleet.at(k, 0) = Battleship;
        }
        for (int k = 0; k < 3; ++k) {
            fleet.at(k, 1) = Cruiser;
        }
        fleet.at(0, 2) = fleet.at(1, 2) = fleet.at(4, 4) = Destroyer;
        EXPECT_EQ(g.foeFleet.cells, fleet.cells) << n;

        // Later rounds find no free board cell, whatever the volley size.
        const Grid script = g.foeShots;
        for (int round = 2; round <= 21; ++round) {
            g.currentRound = round;
            g.myFleet = script;  // stands in for the marks of the rounds played
            for (auto& v : g.myFleet.cells) {
                v = (v >= 1 && v < round) ? -2 : -1;
            }
            chooseComputerVolley(g);
            EXPECT_EQ(g.foeShots.cells, script.cells) << n << " round " << round;
        }
        if (n == 5) {
            // Column c in round c + 1, nothing from round 6 on.
            for (int round = 1; round <= 5; ++round) {
                EXPECT_EQ(shotsOfRound(g, round).size(), 5u);
            }
            for (int round = 6; round <= 30; ++round) {
                EXPECT_TRUE(shotsOfRound(g, round).empty());
            }
        }
    }
}

}  // namespace

namespace {

// The computer aiming for a player who has marked some targets already (the robot, a test
// player): it adds only what the volley has room for, never a cell fired at or marked, and
// over a whole board never more than the volley in any round.
TEST(ComputerAimingForThePlayer, FillsOnlyWhatTheVolleyHasRoomFor) {
    const struct {
        int volley, marked;
    } cases[] = {{9, 0}, {9, 4}, {9, 9}, {5, 2}, {3, 1}};
    for (const auto& c : cases) {
        Game g = freshGame();
        DefaultAim aim(g);
        g.currentRound = 2;
        g.volleySize = c.volley;
        g.marksPlaced = 0;
        g.myShots.at(9, 9) = 1;  // round 1's shot
        for (int k = 0; k < c.marked; ++k) {
            g.myShots.at(k, 0) = 2;
            ++g.marksPlaced;
        }
        aim.aim(g);
        EXPECT_EQ(g.marksPlaced, c.volley) << c.volley << "/" << c.marked;
        EXPECT_EQ(countCells(g.myShots, 10, 2), c.volley) << c.volley << "/" << c.marked;
        EXPECT_EQ(g.myShots.at(9, 9), 1);
    }
}

}  // namespace
