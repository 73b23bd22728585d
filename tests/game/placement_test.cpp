/*
 * Checks how the computer draws its two styles and lays out its fleet, both from one seeded
 * generator, so each result can be worked out from the draws. A test sets up a game, seeds it or
 * leaves it unseeded, draws or sets the styles, and places the fleet. It then compares the ship
 * list with the grid and looks at the cautions collected by the recording object. Order matters:
 * drawing the styles uses up two draws before any ship is placed.
 */
#include <gtest/gtest.h>

#include "computer_fixture.h"
#include "game/computer/placement.h"
#include "game_fixture.h"
#include "tests/support/recording_notices.h"

using namespace vomakl;
using namespace vomakl::testing;

namespace {

TEST(ComputerStyles, TargetingThenPlacementFromTheDraws) {
    for (std::uint32_t seed : {1u, 2u, 12345u, 0xFFFFFFFFu}) {
        const Draws d = drawsFrom(seed);
        Game g = freshGame();
        g.rand.seed(seed);
        drawComputerStyles(g);
        EXPECT_EQ(g.targetingStyle, d[0] % 7) << seed;
        EXPECT_EQ(g.placementStyle, d[1] % 10) << seed;
    }
    Game g = freshGame();
    drawComputerStyles(g);  // from the unseeded state, as in test mode: 41 and 18467
    // 41 = 5 * 7 + 6 gives style 6, and 18467 % 10 gives 7.
    EXPECT_EQ(g.targetingStyle, 6);
    EXPECT_EQ(g.placementStyle, 7);
}

TEST(ComputerPlacement, TestModeAlwaysGivesTheSameFleetForTheDefaultRules) {
    // Worked by hand from the draws after the two style draws (placementStyle 7: each
    // attempt draws its orientation): no attempt collides.
    Game g = freshGame();
    RecordingNotices notices;
    drawComputerStyles(g);
    placeComputerFleet(g, notices);
    const ShipPlacement expect[] = {{Battleship, HORIZONTAL, 0, 9},
                                    {Cruiser, HORIZONTAL, 7, 8},
                                    {Destroyer, HORIZONTAL, 4, 5},
                                    {Destroyer, VERTICAL, 1, 7}};
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(g.foePlacements[s], expect[s]) << s;
    }
    // The default rules use only four ships, and an unused slot is told by its type of -1.
    for (std::size_t s = 4; s < MAX_SHIPS; ++s) {
        EXPECT_EQ(g.foePlacements[s].type, -1) << s;
    }
    EXPECT_EQ(expectFleetMatchesPlacements(g), 0);
    EXPECT_EQ(countCells(g.foeFleet, 10, Destroyer), 4);
    EXPECT_TRUE(notices.cautions.empty());
    // Two style draws plus three for each of four ships make 14; a collision would cost further
    // draws and leave another state.
    EXPECT_EQ(g.rand.state(), stateAfter(Rand15{}, 2 + 4 * 3));
}

TEST(ComputerPlacement, FixedOrientationStyles) {
    RuleSet rules;
    rules.shipCount = {3, 3, 3};
    for (int style : {1, 2}) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            Game g = freshGame(rules);
            g.rand.seed(seed);
            g.placementStyle = style;
            RecordingNotices notices;
            placeComputerFleet(g, notices);
            EXPECT_EQ(expectFleetMatchesPlacements(g), 0);
            // Three ships of each type fill all nine slots, so no empty entry reaches the
            // orientation check.
            for (const ShipPlacement& p : g.foePlacements) {
                EXPECT_EQ(p.orientation, style == 1 ? HORIZONTAL : VERTICAL);
            }
        }
    }
}

TEST(ComputerPlacement, ClampedStartFavoursTheLastPossibleColumn) {
    // A Battleship across a 5 x 5 board starts in column 0 (draw 0) or 1 (draws 1 to 4).
    RuleSet rules;
    rules.boardSize = 5;
    rules.shipCount = {1, 1, 1};
    std::array<int, 2> starts{};
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        Game g = freshGame(rules);
        g.rand.seed(seed);
        g.placementStyle = 1;
        RecordingNotices notices;
        placeComputerFleet(g, notices);
        const int c = g.foePlacements[0].column;
        ASSERT_TRUE(c == 0 || c == 1) << c;
        ++starts[static_cast<std::size_t>(c)];
        // The style is set by hand, so the first draw goes to the first ship's column. A remainder
        // of 2, 3 or 4 is pulled back to 1, the last column where four cells fit.
        EXPECT_EQ(g.foePlacements[0].column, drawsFrom(seed)[0] % 5 == 0 ? 0 : 1);
    }
    // Four of five remainders lead to column 1, so about 1600 of 2000 starts against 400; the
    // bounds leave room around that ratio of 4.
    EXPECT_GT(starts[1], 3 * starts[0]);
    EXPECT_LT(starts[1], 5 * starts[0]);
}

TEST(ComputerPlacement, ThreeOfEachOnFiveByFiveFallsBackWithOneCautionPerShipBeyond) {
    RuleSet rules;
    rules.boardSize = 5;
    rules.shipCount = {3, 3, 3};
    // The nine ships need 12 + 9 + 6 = 27 cells and the board has 25, so no random placement can
    // succeed, whatever the seed.
    Game g = freshGame(rules);
    g.rand.seed(99);
    drawComputerStyles(g);
    RecordingNotices notices;
    placeComputerFleet(g, notices);
    // Corner pairs down the diagonal; the third Cruiser (s = 5),
    // the second Destroyer (s = 7) and the third (s = 8) run beyond the board.
    const ShipPlacement expect[] = {
        {Battleship, HORIZONTAL, 0, 0}, {Battleship, VERTICAL, 0, 1},
        {Battleship, HORIZONTAL, 1, 1}, {Cruiser, VERTICAL, 1, 2},
        {Cruiser, HORIZONTAL, 2, 2},    {Cruiser, VERTICAL, 2, 3},
        {Destroyer, HORIZONTAL, 3, 3},  {Destroyer, VERTICAL, 3, 4},
        {Destroyer, HORIZONTAL, 4, 4},
    };
    for (std::size_t s = 0; s < MAX_SHIPS; ++s) {
        EXPECT_EQ(g.foePlacements[s], expect[s]) << s;
    }
    EXPECT_EQ(expectFleetMatchesPlacements(g), 3);
    EXPECT_EQ(g.foeFleet.at(2, 5), Cruiser);  // beyond the board, inside the grid
    EXPECT_EQ(g.foeFleet.at(5, 4), Destroyer);
    const std::string text =
        "\x83\x52\x83\x93\x83\x73\x83\x85\x81\x5b\x83\x5e\x82\xcd\x8a\xcd\x91\x44\x82\xcc\x94\x7a"
        "\x92\x75\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42\n"
        "\x83\x8b\x81\x5b\x83\x8b\x82\xf0\x8c\xa9\x92\xbc\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3"
        "\x82\xa2";
    EXPECT_EQ(notices.cautions, std::vector<std::string>(3, text));
}

TEST(ComputerPlacement, FallbackFitsOnTenByTenWithoutACaution) {
    RuleSet rules;
    rules.shipCount = {3, 3, 3};
    Game g = freshGame(rules);
    g.foeFleet.at(4, 4) = Cruiser;  // left over from an unfinished random placement
    RecordingNotices notices;
    // Called directly, so neither a style nor a seed is needed. The same diagonal reaches no
    // further than index 5 here, inside 0 to 9.
    fallbackPlacement(g, notices);
    EXPECT_EQ(expectFleetMatchesPlacements(g), 0);
    EXPECT_TRUE(notices.cautions.empty());
}

}  // namespace
