#include <gtest/gtest.h>

#include "game/round.h"
#include "game/volley.h"
#include "game_fixture.h"

using namespace vomakl;
using namespace vomakl::testing;

namespace {

// A one-Battleship, one-Cruiser, two-Destroyer match with both fleets on the board.
class Round : public ::testing::Test {
  protected:
    void SetUp() override { setUpFleets(RuleSet{}); }

    // Starts over with a new match, so a test can call it again under other rules. The volley
    // sizes are worked out after both fleets are down, and the match is left in the placement
    // phase with round 0 behind it.
    void setUpFleets(const RuleSet& rules) {
        g = freshGame(rules);
        placeOwnShip(g, 0, Battleship, HORIZONTAL, 0, 0);
        placeOwnShip(g, 1, Cruiser, VERTICAL, 9, 0);
        placeOwnShip(g, 2, Destroyer, HORIZONTAL, 3, 5);
        placeOwnShip(g, 3, Destroyer, HORIZONTAL, 7, 9);
        placeFoeFleet(g, {{Battleship, VERTICAL, 2, 2},
                          {Cruiser, HORIZONTAL, 5, 0},
                          {Destroyer, HORIZONTAL, 0, 9},
                          {Destroyer, VERTICAL, 8, 6}});
        initialVolleySizes(g);
        ASSERT_TRUE(walkToPhase(g, PHASE_PLACEMENT));
    }

    // A shot is stored as the number of the round it was fired in, so this has to follow
    // startRound or a direct setting of currentRound; otherwise the marks belong to another round
    // and are not part of the volley.
    void opponentShots(const std::vector<Cell>& cells) {
        for (const Cell& x : cells) {
            g.foeShots.at(x.c, x.r) = g.currentRound;
        }
    }

    // Declared before the screen, which is built on it. setUpFleets assigns to this same object,
    // so the screen goes on watching the right game.
    Game g;
    RecordingScreen screen{g};
};

TEST_F(Round, StartRoundAdvancesComputesAndOffersTheButtonInOrder) {
    g.marksPlaced = 4;
    g.myFleet.at(0, 0) = g.myFleet.at(1, 0) = g.myFleet.at(2, 0) = g.myFleet.at(3, 0) = -2;
    startRound(g, screen);
    EXPECT_EQ(g.currentRound, 1);
    EXPECT_EQ(g.marksPlaced, 0);
    EXPECT_EQ(g.volleySize, 6);
    EXPECT_EQ(g.foeVolleySize, 9);
    ASSERT_EQ(screen.names(), (std::vector<std::string>{"title", "fireText", "panel", "fireShow"}));
    EXPECT_EQ(screen.events[0].round, 1);
    EXPECT_EQ(screen.events[0].volleySize, 9);  // the title comes before the sizes
    EXPECT_EQ(screen.events[1].round, 1);
    EXPECT_EQ(screen.events[2].volleySize, 6);  // the panel shows the new size
    EXPECT_EQ(screen.events[2].marksPlaced, 0);
}

TEST_F(Round, NoHitGivesOneLineAndLeavesTheTablesAndRadarMarksAlone) {
    startRound(g, screen);
    markShots(g, {{0, 0}, {9, 9}, {4, 4}});
    g.myShots.at(2, 2) = 5;  // a mark of another round is not this volley
    opponentShots({{5, 5}});
    screen.events.clear();
    const RoundReport report = confirmAndResolve(g, screen);
    EXPECT_EQ(report.round, 1);
    EXPECT_EQ(report.hits, (std::array<int, SHIP_TYPES>{0, 0, 0}));
    EXPECT_FALSE(report.anyHit());
    EXPECT_FALSE(report.foeHit);
    EXPECT_FALSE(report.result);
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(g.roundHits[static_cast<std::size_t>(t)][1], 0);
    }
    EXPECT_EQ(g.myVolleyHit[1], 0);
    EXPECT_EQ(g.foeVolleyHit[1], 0);
    EXPECT_EQ(screen.count("radar"), 0);
    EXPECT_EQ(g.foeFleet.at(2, 2), Battleship);
    EXPECT_EQ(g.myFleet.at(5, 5), -2);  // water fired at is marked too
    EXPECT_EQ(g.phase, PHASE_AIMING);
    EXPECT_EQ(g.currentRound, 2);
}

TEST_F(Round, HitsAreReportedPerTypeInTypeOrder) {
    startRound(g, screen);
    // Destroyer first in the scan, then two Battleship cells and a miss.
    markShots(g, {{0, 9}, {2, 3}, {2, 4}, {6, 6}});
    opponentShots({{0, 0}, {6, 6}});
    screen.events.clear();
    const RoundReport report = confirmAndResolve(g, screen);
    EXPECT_EQ(report.hits, (std::array<int, SHIP_TYPES>{2, 0, 1}));
    EXPECT_TRUE(report.foeHit);
    EXPECT_EQ(g.roundHits[0][1], 2);
    EXPECT_EQ(g.roundHits[1][1], 0);
    EXPECT_EQ(g.roundHits[2][1], 1);
    EXPECT_EQ(g.myVolleyHit[1], 1);
    EXPECT_EQ(g.foeVolleyHit[1], 1);
    EXPECT_EQ(g.foeFleet.at(2, 3), -1);
    EXPECT_EQ(g.foeFleet.at(0, 9), -1);
    EXPECT_EQ(g.foeFleet.at(2, 2), Battleship);
    EXPECT_EQ(g.roundHits[0][2], 0);  // nothing written for the next round
}

TEST_F(Round, ResolutionTalksToTheScreenInTheGamesOrder) {
    startRound(g, screen);
    markShots(g, {{2, 2}, {7, 7}});
    opponentShots({{0, 0}, {4, 4}});
    screen.events.clear();
    confirmAndResolve(g, screen);
    const std::vector<std::string> expected = {"radar", "radar", "fleet",    "fleet", "balloon",
                                               "table", "title", "fireText", "panel", "fireShow"};
    ASSERT_EQ(screen.names(), expected);
    const auto& ev = screen.events;
    EXPECT_EQ((std::array{ev[0].c, ev[0].r, ev[0].round}), (std::array{2, 2, 1}));
    EXPECT_EQ((std::array{ev[1].c, ev[1].r, ev[1].round}), (std::array{7, 7, 1}));
    // Each fleet mark is drawn before its cell becomes -2.
    EXPECT_EQ((std::array{ev[2].c, ev[2].r, ev[2].myFleetCell}), (std::array{0, 0, 0}));
    EXPECT_EQ((std::array{ev[3].c, ev[3].r, ev[3].myFleetCell}), (std::array{4, 4, -1}));
    EXPECT_EQ(ev[4].report.hits, (std::array<int, SHIP_TYPES>{1, 0, 0}));
    EXPECT_TRUE(ev[4].report.foeHit);
    EXPECT_FALSE(ev[4].report.result);  // the report comes before the match is decided
    EXPECT_EQ(ev[5].currentRound, 1);  // the match table still sees round 1
    EXPECT_EQ(ev[6].round, 2);
}

TEST_F(Round, OnlyAShotOnAnIntactShipCellCountsAsTheOpponentsHit) {
    startRound(g, screen);
    g.myFleet.at(0, 0) = -2;  // fired at in an earlier round
    opponentShots({{0, 0}, {5, 5}});
    confirmAndResolve(g, screen);
    // The shot at (0, 0) falls on a cell already lost and the one at (5, 5) on water, so neither
    // sets the flag.
    EXPECT_EQ(g.foeVolleyHit[1], 0);
    EXPECT_EQ(g.myFleet.at(5, 5), -2);
}

// One end position and the outcome expected from it. An empty cell list means that the fleet is
// destroyed, and result -1 that the match is still undecided.
struct DecisionCase {
    const char* name;
    bool damage;
    std::vector<Cell> mine;    // own cells left intact after the round (others fired at)
    std::vector<Cell> theirs;  // opponent cells left intact
    int roundLimit;
    int round;
    GamePhase phase;
    int result;
};

// Builds the end position directly: each side keeps only the given cells.
void leaveOnly(Grid& grid, int emptyValue, const std::vector<Cell>& keep) {
    // The copy is needed because the loop wipes all ship cells first; the kept ones get their type
    // back from it. A cell given in keep therefore has to be a ship cell of the fixture's fleets,
    // or water is put back.
    Grid kept = grid;
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            if (grid.at(c, r) >= 0) {
                grid.at(c, r) = emptyValue;
            }
        }
    }
    for (const Cell& x : keep) {
        grid.at(x.c, x.r) = kept.at(x.c, x.r);
    }
}

TEST_F(Round, DecisionTableInItsOrder) {
    const DecisionCase cases[] = {
        {"both fleets destroyed in one round", false, {}, {}, 21, 5, PHASE_GAME_OVER, RESULT_DRAW},
        {"own fleet destroyed", false, {}, {{2, 2}}, 21, 5, PHASE_GAME_OVER, RESULT_LOST},
        {"opponent destroyed", false, {{9, 1}}, {}, 21, 5, PHASE_GAME_OVER, RESULT_WON},
        // With the damage rule one Battleship cell of power 3 still fires (3/4 rounds to 1),
        // one Cruiser cell of power 2 too, but one Battleship cell of power 1 does not.
        {"own volley 0, both 0: c before e",
         true,
         {{0, 0}},
         {{2, 2}},
         21,
         5,
         PHASE_GAME_OVER,
         RESULT_LOST},
        {"own volley 0 while the opponent is destroyed",
         true,
         {{0, 0}},
         {},
         21,
         5,
         PHASE_GAME_OVER,
         RESULT_LOST},
        {"opponent volley 0", true, {{9, 0}}, {{2, 2}}, 21, 5, PHASE_GAME_OVER, RESULT_WON},
        {"last round played", false, {{0, 0}}, {{2, 2}}, 6, 6, PHASE_GAME_OVER, RESULT_DRAW},
        {"goes on", false, {{0, 0}}, {{2, 2}}, 6, 5, PHASE_AIMING, -1},
        {"goes on with the damage rule", true, {{9, 0}}, {{5, 0}}, 21, 20, PHASE_AIMING, -1},
    };
    for (const auto& c : cases) {
        RuleSet rules;
        rules.damageRule = c.damage;
        rules.roundLimit = c.roundLimit;
        rules.attackPower = {1, 2, 2};
        setUpFleets(rules);
        g.currentRound = c.round;
        g.matchResult = -1;
        // This round's shots hit everything but the cells kept.
        leaveOnly(g.myFleet, -2, c.mine);
        leaveOnly(g.foeFleet, -1, c.theirs);
        screen.events.clear();
        const RoundReport report = confirmAndResolve(g, screen);
        EXPECT_EQ(g.currentRound, c.round + 1) << c.name;
        EXPECT_EQ(g.phase, c.phase) << c.name;
        EXPECT_EQ(g.matchResult, c.result) << c.name;
        EXPECT_EQ(report.result ? static_cast<int>(*report.result) : -1, c.result) << c.name;
        EXPECT_EQ(screen.count("decided"), c.result >= 0 ? 1 : 0) << c.name;
        if (c.result >= 0) {
            EXPECT_EQ(screen.names().back(), "decided") << c.name;
            EXPECT_EQ(screen.events.back().phase, PHASE_GAME_OVER) << c.name;
        }
    }
}

TEST_F(Round, NoTableIsTouchedOnceTheLastRoundIsOver) {
    RuleSet rules;
    rules.roundLimit = 30;
    setUpFleets(rules);
    g.currentRound = 29;
    startRound(g, screen);
    markShots(g, {{2, 2}});
    confirmAndResolve(g, screen);
    EXPECT_EQ(g.currentRound, 31);
    EXPECT_EQ(g.matchResult, RESULT_DRAW);
    EXPECT_EQ(g.roundHits[0][30], 1);
    // A stray call afterwards (round 31, past every table) changes nothing: neither in the
    // decided match nor with a volley of round 31 confirmed.
    for (bool confirmed : {false, true}) {
        if (confirmed) {
            setUpFleets(rules);
            g.currentRound = 31;
            ASSERT_TRUE(walkToPhase(g, PHASE_WAIT_VOLLEY));
        }
        const Game before = g;
        markShots(g, {{2, 3}});
        g.foeShots.at(9, 0) = 31;
        screen.events.clear();
        EXPECT_EQ(resolveVolley(g, screen).round, 0);
        EXPECT_TRUE(screen.events.empty());
        EXPECT_EQ(g.currentRound, 31);
        EXPECT_EQ(g.foeFleet.cells, before.foeFleet.cells);
        EXPECT_EQ(g.myFleet.cells, before.myFleet.cells);
        EXPECT_EQ(g.roundHits, before.roundHits);
        EXPECT_EQ(g.phase, before.phase);
    }
}

}  // namespace
