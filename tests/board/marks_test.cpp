/*
 * Checks how targets are marked and taken back on the radar board, which shot marks are listed for
 * drawing and with which marker, how enemy ships are revealed, and where pictures lie in the
 * sprite sheet. Each test sets up its own state, passes in pixels or grid entries, and compares
 * the outcome with values worked out by hand. A shot grid cell holds the number of its round, or
 * -1 while free, so a target is simply a cell carrying the current round.
 */
#include <gtest/gtest.h>

#include "board/marks.h"
#include "board/sheet.h"
#include "fixture.h"

using namespace vomakl;
using vomakl::testing::TableFixture;

namespace {

// C = 26: radar cell (c, r) spans x 26 + 26c .. 51 + 26c, y 37 + 26r .. 62 + 26r.
Point inRadarCell(int col, int row) {
    // The extra 13 is half a cell, which keeps the point clear of the grid lines: cell (2, 3)
    // gives (91, 128).
    return {26 + col * 26 + 13, 37 + row * 26 + 13};
}

// A game aiming in the round with the volley's size, at C = 26.
struct AimingTable : TableFixture {
    // The base constructor has already reset the match, so these values must be set after it or
    // the reset could overwrite them.
    AimingTable(int round, int volley) : TableFixture(26) {
        game.currentRound = round;
        game.volleySize = volley;
        game.marksPlaced = 0;
    }
};

TEST(Marking, StopsWhenTheVolleyIsFull) {
    AimingTable fx(1, 3);
    Game& game = fx.game;
    Table& table = fx.table;
    const CellPos targets[] = {{0, 0}, {9, 9}, {4, 7}, {5, 5}};
    for (int i = 0; i < 4; ++i) {
        const Point p = inRadarCell(targets[i].col, targets[i].row);
        const auto marked = markTargetCell(table, p.x, p.y);
        // The fourth target is a free cell on the board, so only the full volley of 3 can turn it
        // down, and the count stays at 3.
        EXPECT_EQ(marked.has_value(), i < 3) << i;
        EXPECT_EQ(game.marksPlaced, std::min(i + 1, 3));
    }
    EXPECT_EQ(game.myShots.at(4, 7), 1);
    EXPECT_EQ(game.myShots.at(5, 5), -1);
}

TEST(Marking, OnlyFreeCellsOnTheRadarBoard) {
    const struct {
        int x, y;
    } misses[] = {
        {25, 50},                                    // left of the grid
        {26 + 260, 50},                              // on the right grid line
        {40, 37 + 260},                              // on the bottom grid line
        {40, 36},                                    // above
        {inRadarCell(2, 3).x, inRadarCell(2, 3).y},  // fired in round 2
        {328 + 13, 50},                              // the fleet board
    };
    for (const auto& m : misses) {
        // With a volley of 9 and nothing marked yet, a refusal can only come from the position or
        // from the cell being taken.
        AimingTable fx(5, 9);
        Game& game = fx.game;
        Table& table = fx.table;
        game.myShots.at(2, 3) = 2;
        EXPECT_FALSE(markTargetCell(table, m.x, m.y)) << m.x << "," << m.y;
        EXPECT_EQ(game.marksPlaced, 0);
        EXPECT_EQ(game.myShots.at(2, 3), 2);
    }
    AimingTable fx(5, 9);
    Game& game = fx.game;
    Table& table = fx.table;
    // The top left pixel of the grid already belongs to cell (0, 0), while the far edge at 26 +
    // 260 is outside: the range is half open.
    EXPECT_EQ(markTargetCell(table, 26, 37), (CellPos{0, 0}));
    EXPECT_EQ(game.myShots.at(0, 0), 5);
}

TEST(Unmarking, TakesBackOnlyThisRoundsTargets) {
    AimingTable fx(5, 3);
    Game& game = fx.game;
    Table& table = fx.table;
    // A shot from round 2 is history in round 5: taking it back must fail and leave both the cell
    // and the count as they were.
    game.myShots.at(2, 3) = 2;
    const Point a = inRadarCell(1, 1);
    ASSERT_TRUE(markTargetCell(table, a.x, a.y));
    ASSERT_EQ(game.marksPlaced, 1);

    const Point old = inRadarCell(2, 3), empty = inRadarCell(6, 6);
    EXPECT_FALSE(unmarkTargetCell(table, old.x, old.y));
    EXPECT_FALSE(unmarkTargetCell(table, empty.x, empty.y));
    EXPECT_EQ(game.myShots.at(2, 3), 2);
    EXPECT_EQ(game.marksPlaced, 1);

    EXPECT_EQ(unmarkTargetCell(table, a.x, a.y), (CellPos{1, 1}));
    EXPECT_EQ(game.myShots.at(1, 1), -1);
    // The count goes down with the mark, which frees a place in the volley for another target.
    EXPECT_EQ(game.marksPlaced, 0);
    // The same cell may be marked again.
    EXPECT_EQ(markTargetCell(table, a.x, a.y), (CellPos{1, 1}));
    EXPECT_EQ(game.marksPlaced, 1);
}

TEST(ShotMarks, RowByRowFleetBeforeRadarUpToTheCurrentRound) {
    AimingTable fx(4, 3);
    Game& game = fx.game;
    game.myShots.at(3, 0) = 1;
    game.foeShots.at(3, 0) = 2;
    game.myShots.at(0, 1) = 4;   // this round's target
    game.foeShots.at(1, 0) = 5;  // a later round: not drawn
    game.myShots.at(2, 2) = 0;   // no round
    game.foeShots.at(9, 9) = 3;
    EXPECT_EQ(allShotMarks(game), (std::vector<ShotMark>{{BoardSide::Fleet, 3, 0, 2},
                                                         {BoardSide::Radar, 3, 0, 1},
                                                         {BoardSide::Radar, 0, 1, 4},
                                                         {BoardSide::Fleet, 9, 9, 3}}));
    // A decided match of 30 rounds has its counter at 31; the sheet ends at 30.
    game.currentRound = 31;
    // Round 31 lies within the current round but beyond the sheet's last number, so this mark
    // drops out, while the round 5 shot at (1, 0) now appears.
    game.myShots.at(0, 1) = 31;
    EXPECT_EQ(allShotMarks(game), (std::vector<ShotMark>{{BoardSide::Fleet, 1, 0, 5},
                                                         {BoardSide::Fleet, 3, 0, 2},
                                                         {BoardSide::Radar, 3, 0, 1},
                                                         {BoardSide::Fleet, 9, 9, 3}}));
}

// Each side has its own hit flags, indexed by round. Round 4 hit for us and missed for the foe,
// round 5 the reverse, so reading the wrong side's flags would fail. Rounds 31 and -1 must come
// out as misses.
TEST(ShotMarks, MarkerTellsHitRoundsAndSides) {
    AimingTable fx(6, 3);
    Game& game = fx.game;
    game.myVolleyHit[4] = 1;
    game.foeVolleyHit[5] = 1;
    const struct {
        BoardSide side;
        int round, marker;
    } cases[] = {
        {BoardSide::Radar, 4, MARKER_OWN_HIT},   {BoardSide::Radar, 5, MARKER_OWN_MISS},
        {BoardSide::Fleet, 5, MARKER_FOE_HIT},   {BoardSide::Fleet, 4, MARKER_FOE_MISS},
        {BoardSide::Radar, 31, MARKER_OWN_MISS}, {BoardSide::Fleet, -1, MARKER_FOE_MISS},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(markerColumn(game, c.side, c.round), c.marker) << c.round;
    }
}

TEST(Reveal, PlacementsBecomeRadarSpritesAndEmptyEntriesAreSkipped) {
    TableFixture fx(40, 8);
    Game& game = fx.game;
    Table& table = fx.table;
    game.foePlacements[0] = {Cruiser, VERTICAL, 7, 5};
    game.foePlacements[2] = {Battleship, HORIZONTAL, 0, 0};
    game.foePlacements[3] = {7, HORIZONTAL, 1, 1};  // not a ship type
    std::vector<ShipRecord> drawn;
    for (int i = 0; i < MAX_SHIPS; ++i) {
        if (setRevealRecord(table, i)) {
            // Every reveal is written to the same record, so it is copied here before the next
            // call replaces it.
            drawn.push_back(table.fleetRecords[REVEAL_RECORD]);
        }
    }
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].type, Cruiser);
    EXPECT_EQ(drawn[0].orientation, VERTICAL);
    // Column 7 and row 5 at 40 pixels a cell give offsets of 280 and 200 from the radar's corner
    // at (26, 37).
    EXPECT_EQ((Point{drawn[0].posX, drawn[0].posY}), (Point{26 + 280, 37 + 200}));
    EXPECT_EQ(drawn[1].type, Battleship);
    EXPECT_EQ((Point{drawn[1].posX, drawn[1].posY}), (Point{26, 37}));
    EXPECT_EQ(table.fleetRecords[0].type, -1);  // the own records are left alone
}

// Round numbers lie ten to a row, starting at the fifth row of cells. Round 30 is thus in column 9
// of the seventh row: 9 * 26 = 234 and 6 * 26 = 156.
TEST(Sheet, SourcesOfShipsMarkersAndRounds) {
    const struct {
        WindowRect got, expect;
    } cases[] = {
        {shipSource(Destroyer, VERTICAL, 26), {6 * 26, 0, 26, 52}},
        {shipSource(Destroyer, HORIZONTAL, 26), {0, 52, 52, 26}},
        {shipSource(Battleship, VERTICAL, 40), {160, 0, 40, 160}},
        {shipSource(Cruiser, HORIZONTAL, 40), {0, 40, 120, 40}},
        {markerSource(MARKER_FOE_HIT, 40), {120, 120, 40, 40}},
        {roundNumberSource(1, 40), {0, 160, 40, 40}},
        {roundNumberSource(10, 40), {360, 160, 40, 40}},
        {roundNumberSource(11, 40), {0, 200, 40, 40}},
        {roundNumberSource(30, 26), {234, 156, 26, 26}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.expect) << c.expect.x << "," << c.expect.y;
    }
    // The second field is 0 in all of these records, so the extent has to follow from type and
    // orientation; an empty record of type -1 has none.
    EXPECT_EQ(spriteExtent({Cruiser, 0, VERTICAL}, 40), (Size{40, 120}));
    EXPECT_EQ(spriteExtent({Battleship, 0, HORIZONTAL}, 26), (Size{104, 26}));
    EXPECT_EQ(spriteExtent({-1, 0, HORIZONTAL}, 26), (Size{0, 0}));
}

}  // namespace
