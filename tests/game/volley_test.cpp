#include <gtest/gtest.h>

#include "game/volley.h"
#include "game_fixture.h"

using namespace vomakl;
using namespace vomakl::testing;

namespace {

RuleSet withDamage(bool on) {
    RuleSet r;
    r.damageRule = on;
    return r;
}

// The default fleet: Battleship across (0,0), Cruiser across (0,2), Destroyers across (0,4)
// and down from (9,0).
Game defaultFleets(bool damage) {
    Game g = freshGame(withDamage(damage));
    placeOwnShip(g, 0, Battleship, HORIZONTAL, 0, 0);
    placeOwnShip(g, 1, Cruiser, HORIZONTAL, 0, 2);
    placeOwnShip(g, 2, Destroyer, HORIZONTAL, 0, 4);
    placeOwnShip(g, 3, Destroyer, VERTICAL, 9, 0);
    placeFoeFleet(g, {{Battleship, VERTICAL, 5, 5},
                      {Cruiser, HORIZONTAL, 2, 9},
                      {Destroyer, HORIZONTAL, 8, 9},
                      {Destroyer, VERTICAL, 3, 0}});
    return g;
}

TEST(VolleySize, DefaultRulesGiveNineShotsBeforeAnyHitUnderBothRules) {
    for (bool damage : {false, true}) {
        Game g = defaultFleets(damage);
        initialVolleySizes(g);
        EXPECT_EQ(g.volleySize, 9);
        EXPECT_EQ(g.foeVolleySize, 9);
        g.volleySize = g.foeVolleySize = -1;
        computeVolleySizes(g);
        EXPECT_EQ(g.volleySize, 9) << damage;
        EXPECT_EQ(g.foeVolleySize, 9) << damage;
    }
}

TEST(VolleySize, WithoutDamageAShipCountsWhileOneCellIsIntact) {
    Game g = defaultFleets(false);
    // Own Battleship: three of four cells fired at, one left: full power.
    for (int c = 0; c < 3; ++c) {
        g.myFleet.at(c, 0) = -2;
    }
    // Opponent's Cruiser: all three cells hit.
    for (int c = 2; c < 5; ++c) {
        g.foeFleet.at(c, 9) = -1;
    }
    computeVolleySizes(g);
    EXPECT_EQ(g.volleySize, 9);
    EXPECT_EQ(g.foeVolleySize, 7);
    g.myFleet.at(3, 0) = -2;
    computeVolleySizes(g);
    EXPECT_EQ(g.volleySize, 6);
}

TEST(VolleySize, EachShipAddsThePowerOfItsOwnTypeWhateverTheRecordOrder) {
    RuleSet r;
    r.shipCount = {2, 1, 1};
    Game g = freshGame(r);
    placeOwnShip(g, 0, Cruiser, HORIZONTAL, 0, 0);
    placeOwnShip(g, 1, Battleship, VERTICAL, 5, 2);
    placeOwnShip(g, 2, Battleship, HORIZONTAL, 0, 8);
    computeVolleySizes(g);
    EXPECT_EQ(g.volleySize, 2 * 3 + 2);
}

TEST(VolleySize, WorkedValuesWithTheDamageRule) {
    struct Case {
        int type, power, intact, shots;
    };
    const Case cases[] = {
        {Battleship, 3, 4, 3}, {Battleship, 3, 3, 2}, {Battleship, 3, 2, 2},
        {Battleship, 3, 5, 4}, {Battleship, 1, 1, 0}, {Cruiser, 2, 1, 1},
        {Destroyer, 2, 1, 1},  {Destroyer, 1, 1, 1},  {Cruiser, 3, 2, 2},
    };
    for (const auto& c : cases) {
        RuleSet r = withDamage(true);
        r.attackPower = {0, 0, 0};
        r.attackPower[static_cast<std::size_t>(c.type)] = c.power;
        Game g = freshGame(r);
        // Intact cells anywhere on the board: the cells of a type are pooled. A water cell
        // fired at (-2) and a hit opponent cell (-1) count for nothing.
        for (int i = 0; i < c.intact; ++i) {
            g.myFleet.at(i, 7) = c.type;
            g.foeFleet.at(9 - i, 2) = c.type;
        }
        g.myFleet.at(0, 0) = -2;
        computeVolleySizes(g);
        EXPECT_EQ(g.volleySize, c.shots) << c.type << " " << c.power << " " << c.intact;
        EXPECT_EQ(g.foeVolleySize, c.shots) << c.type << " " << c.power << " " << c.intact;
    }
}

TEST(VolleySize, DamageCountsOnlyBoardCellsOfKnownTypes) {
    RuleSet r = withDamage(true);
    r.boardSize = 6;
    Game g = freshGame(r);
    g.foeFleet.at(7, 7) = Battleship;  // beyond the 6 x 6 board
    g.foeFleet.at(1, 1) = 7;           // no ship type
    g.foeFleet.at(2, 2) = Destroyer;
    computeVolleySizes(g);
    EXPECT_EQ(g.foeVolleySize, 1);  // half a destroyer of power 2
    EXPECT_EQ(g.volleySize, 0);
}

TEST(VolleySize, ForeignPlacementsNeverReadOffTheGrid) {
    Game g = freshGame();
    const ShipPlacement foe[] = {
        {Battleship, HORIZONTAL, 8, 3},  // cells 8..11: two on the grid, intact
        {Cruiser, VERTICAL, 4, 12},      // wholly off the grid: not afloat
        {Destroyer, 5, -1, 6},           // any orientation but 0 is vertical; cells (-1, 6..7)
        {9, HORIZONTAL, 0, 0},           // no ship type: ignored
        {Destroyer, HORIZONTAL, -1, 0},  // cell (0, 0) on the grid, intact
    };
    for (std::size_t s = 0; s < 5; ++s) {
        g.foePlacements[s] = foe[s];
    }
    g.foeFleet.at(9, 3) = Battleship;
    g.foeFleet.at(0, 0) = Destroyer;
    computeVolleySizes(g);
    EXPECT_EQ(g.foeVolleySize, 3 + 2);
}

TEST(VolleySize, OwnShipCellsComeFromTheSpritePosition) {
    Game g = freshGame();
    placeOwnShip(g, 0, Destroyer, VERTICAL, 4, 4);
    // The cells found from posX/posY are (4,4) and (4,5); intact cells elsewhere don't count.
    g.myFleet.at(4, 4) = -2;
    g.myFleet.at(4, 5) = -2;
    g.myFleet.at(5, 4) = Destroyer;
    computeVolleySizes(g);
    EXPECT_EQ(g.volleySize, 0);
    g.myFleet.at(4, 5) = Destroyer;
    computeVolleySizes(g);
    EXPECT_EQ(g.volleySize, 2);
}

}  // namespace
