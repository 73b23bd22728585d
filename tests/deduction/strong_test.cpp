// The stronger computer's volleys.

#include <gtest/gtest.h>

#include "game/computer/strong_foe.h"
#include "game/computer/strong_targeting.h"
#include "game/ships.h"
#include "history_fixture.h"
#include "tests/support/phase_walk.h"

using namespace vomakl;
using namespace vomakl::testing;

namespace {

// A game where the player (the strong computer) has fired the volleys at the hidden fleet
// and may now fire `volley` shots.
Played withVolley(const RuleSet& rules, const std::vector<ShipPlacement>& hidden,
                  const Volleys& volleys, int volley) {
    Played p = playAgainst(rules, hidden, volleys);
    p.game.volleySize = volley;
    p.game.marksPlaced = 0;
    EXPECT_TRUE(walkToPhase(p.game, PHASE_AIMING));
    return p;
}

int marked(const Game& g, int round) {
    int k = 0;
    for (int c = 0; c < g.boardSize(); ++c) {
        for (int r = 0; r < g.boardSize(); ++r) {
            k += g.myShots.at(c, r) == round ? 1 : 0;
        }
    }
    return k;
}

// The Destroyer was hit at (4, 4) in round 1; round 2 found (3, 4) empty, so it lies down
// from (4, 3): that cell is proven and must be in the next volley, and no proven empty
// cell is fired at while open ones remain.
TEST(StrongVolley, TakesProvenShipCellsAndAvoidsProvenWater) {
    RuleSet rules;
    rules.boardSize = 5;
    rules.shipCount = {1, 1, 1};
    const std::vector<ShipPlacement> hidden = {
        {Battleship, HORIZONTAL, 0, 0}, {Cruiser, VERTICAL, 0, 2}, {Destroyer, VERTICAL, 4, 3}};
    const Volleys volleys = {{{4, 4}}, {{3, 4}, {3, 2}, {1, 4}}};
    Played p = withVolley(rules, hidden, volleys, 4);
    StrongTargeting strong;
    strong.aim(p.game);
    const Deduction& d = strong.lastDeduction();
    ASSERT_EQ(d.proof[4 * GRID_SIZE + 3], CellProof::Ship);
    const int round = p.game.currentRound;
    EXPECT_EQ(p.game.myShots.at(4, 3), round);
    EXPECT_EQ(marked(p.game, round), 4);
    EXPECT_EQ(p.game.marksPlaced, 4);
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 5; ++r) {
            if (p.game.myShots.at(c, r) == round) {
                EXPECT_NE(d.proof[static_cast<std::size_t>(c * GRID_SIZE + r)], CellProof::Empty)
                    << c << "," << r;
            }
        }
    }
}

struct VolleyCase {
    const char* name;
    int board;
    int volley;
    int marksAlready;
    int freeCells;  // cells left unshot before the volley
};

// The volley is volleySize - marksPlaced shots, on free board cells only, and shrinks to
// the free cells when they run short.
const VolleyCase kVolleys[] = {
    {"full_volley", 10, 9, 0, 100},
    {"after_own_marks", 8, 7, 3, 64},
    {"fewer_free_cells_than_shots", 5, 9, 0, 4},
    {"no_shot_due", 6, 0, 0, 36},
};

class StrongVolleySize : public ::testing::TestWithParam<VolleyCase> {};

TEST_P(StrongVolleySize, FiresWhatIsDueAtFreeCells) {
    const VolleyCase& k = GetParam();
    RuleSet rules;
    rules.boardSize = k.board;
    Game g;
    g.rules = rules;
    resetMatchState(g);
    RoundScreen quiet;
    startRound(g, quiet);
    // Earlier shots fill the board up to the free cells, all in round 1 and all misses.
    std::vector<Shot> earlier;
    for (int i = 0; i < k.board * k.board - k.freeCells; ++i) {
        earlier.push_back({i / k.board, i % k.board});
    }
    for (const Shot& s : earlier) {
        g.myShots.at(s.c, s.r) = 1;
    }
    resolveVolley(g, quiet);
    for (int i = 0; i < k.marksAlready; ++i) {
        g.myShots.at(k.board - 1, i) = g.currentRound;
    }
    g.marksPlaced = k.marksAlready;
    g.volleySize = k.volley;
    Grid before = g.myShots;
    StrongTargeting strong;
    strong.aim(g);
    const int round = g.currentRound;
    const int expect = std::min(k.volley - k.marksAlready, k.freeCells - k.marksAlready);
    EXPECT_EQ(marked(g, round) - k.marksAlready, std::max(0, expect));
    for (int c = 0; c < GRID_SIZE; ++c) {
        for (int r = 0; r < GRID_SIZE; ++r) {
            if (g.myShots.at(c, r) != before.at(c, r)) {
                EXPECT_EQ(before.at(c, r), -1) << "fired twice at " << c << "," << r;
                EXPECT_TRUE(c < k.board && r < k.board) << "off the board " << c << "," << r;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Volleys, StrongVolleySize, ::testing::ValuesIn(kVolleys),
                         [](const auto& p) { return std::string(p.param.name); });

// Hit counts no legal fleet can give (a foreign fleet against the rules): it still fires.
TEST(StrongVolley, FiresWhenNoFleetAgrees) {
    Played p = withVolley(RuleSet{}, {{Battleship, HORIZONTAL, 0, 0}, {Cruiser, HORIZONTAL, 0, 1},
                                      {Destroyer, HORIZONTAL, 0, 2}, {Destroyer, HORIZONTAL, 0, 3}},
                          {{{5, 5}, {6, 6}}}, 9);
    p.game.roundHits[Battleship][1] = 2;  // two Battleship hits from two shots that missed
    p.game.roundHits[Cruiser][1] = 2;
    StrongTargeting strong;
    strong.aim(p.game);
    EXPECT_FALSE(strong.lastDeduction().agrees());
    EXPECT_EQ(marked(p.game, p.game.currentRound), 9);
}

}  // namespace

namespace {

// A match against the stronger computer as the opponent: the player's fleet and shots.
Game computerMatch(const std::vector<ShipPlacement>& own, std::uint32_t seed) {
    Game g;
    g.rules = RuleSet{};
    resetMatchState(g);
    g.rand.seed(seed);
    for (std::size_t i = 0; i < own.size(); ++i) {
        g.ownPlacements[i] = own[i];
        forEachShipCell(own[i].type, own[i].orientation, own[i].column, own[i].row,
                        [&](int c, int r) { g.myFleet.at(c, r) = own[i].type; });
    }
    // The computer's own fleet, which its volley size comes from.
    const ShipPlacement foe[] = {{Battleship, HORIZONTAL, 6, 0},
                                 {Cruiser, HORIZONTAL, 7, 1},
                                 {Destroyer, HORIZONTAL, 8, 2},
                                 {Destroyer, HORIZONTAL, 8, 3}};
    for (std::size_t i = 0; i < 4; ++i) {
        g.foePlacements[i] = foe[i];
        forEachShipCell(foe[i].type, foe[i].orientation, foe[i].column, foe[i].row,
                        [&](int c, int r) { g.foeFleet.at(c, r) = foe[i].type; });
    }
    EXPECT_TRUE(walkToPhase(g, PHASE_AIMING));
    RoundScreen quiet;
    startRound(g, quiet);
    return g;
}

int foeShotsOf(const Game& g, int round) {
    int k = 0;
    for (int32_t v : g.foeShots.cells) {
        k += v == round ? 1 : 0;
    }
    return k;
}

// Two player fleets that differ in a ship the first volley misses give the computer the
// same sight, so its second volley is the same: it never looks at the player's ships.
TEST(StrongFoeVolley, SameSightSameVolleyWhateverThePlayersFleet) {
    // The Battleship across the middle, where the first volley goes.
    const std::vector<ShipPlacement> first = {{Battleship, HORIZONTAL, 3, 4},
                                              {Cruiser, VERTICAL, 9, 0},
                                              {Destroyer, HORIZONTAL, 0, 0},
                                              {Destroyer, HORIZONTAL, 0, 9}};
    Game a = computerMatch(first, 5);
    StrongFoe foeA;
    foeA.chooseVolley(a);
    EXPECT_EQ(foeShotsOf(a, 1), a.foeVolleySize);
    // Move the last Destroyer to a pair of cells the first volley did not touch, away from
    // the other ships.
    std::vector<ShipPlacement> second = first;
    bool moved = false;
    for (int c = 0; c < 10 && !moved; ++c) {
        for (int r = 2; r + 1 < 10 && !moved; ++r) {
            const bool clear = a.foeShots.at(c, r) == -1 && a.foeShots.at(c, r + 1) == -1 &&
                               a.myFleet.at(c, r) == -1 && a.myFleet.at(c, r + 1) == -1 &&
                               a.foeShots.at(0, 9) == -1 && a.foeShots.at(1, 9) == -1;
            if (clear && r + 1 < 9) {
                second[3] = {Destroyer, VERTICAL, c, r};
                moved = true;
            }
        }
    }
    ASSERT_TRUE(moved);
    Game b = computerMatch(second, 5);
    StrongFoe foeB;
    foeB.chooseVolley(b);
    ASSERT_EQ(a.foeShots.cells, b.foeShots.cells);

    RoundScreen quiet;
    resolveVolley(a, quiet);
    resolveVolley(b, quiet);
    ASSERT_EQ(a.foeVolleyHit[1], b.foeVolleyHit[1]);
    ASSERT_EQ(a.foeVolleyHit[1], 1) << "the first volley should hit, so that the second uses it";
    foeA.chooseVolley(a);
    foeB.chooseVolley(b);
    EXPECT_EQ(a.foeShots.cells, b.foeShots.cells);
    EXPECT_EQ(foeShotsOf(a, 2), a.foeVolleySize);
}

}  // namespace

namespace {

// Round 1 at the default rules: the likeliest cells are the middle ones, and the volley
// takes them spread out, at most one pair side by side (a neighbour must be worth a quarter
// more to be taken), where one ship would often answer twice.
TEST(StrongVolley, FirstVolleySpreadsOverTheMiddle) {
    for (std::uint32_t seed : {1u, 2u, 99u}) {
        Game g;
        g.rules = RuleSet{};
        resetMatchState(g);
        g.rand.seed(seed);
        RoundScreen quiet;
        startRound(g, quiet);
        g.volleySize = 9;  // a full fleet's volley; this game has no own ships
        StrongTargeting strong;
        strong.aim(g);
        int shots = 0;
        int sideBySide = 0;
        for (int c = 0; c < 10; ++c) {
            for (int r = 0; r < 10; ++r) {
                if (g.myShots.at(c, r) != 1) {
                    continue;
                }
                ++shots;
                EXPECT_TRUE(c >= 1 && c <= 8 && r >= 1 && r <= 8) << c << "," << r;
                sideBySide += (c + 1 < 10 && g.myShots.at(c + 1, r) == 1) ? 1 : 0;
                sideBySide += (r + 1 < 10 && g.myShots.at(c, r + 1) == 1) ? 1 : 0;
            }
        }
        EXPECT_EQ(shots, 9);
        EXPECT_LE(sideBySide, 1) << "seed " << seed;
    }
}

}  // namespace
