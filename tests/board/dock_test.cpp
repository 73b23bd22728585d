/*
 * Checks how the fleet is laid out in the dock below the board, picked up and dropped on cells.
 * The layout fills the ship records from the rules and clears the grids; a press then finds a ship
 * by its sprite, a move carries it, and a release either snaps it to cells in myFleet or sends it
 * back to its home. The dock must be laid out before a grab, because the hit test goes by the
 * positions in the records. A RecordingScreen takes the place of the display and logs what is
 * asked of it.
 */
#include <gtest/gtest.h>

#include "board/dock.h"
#include "board/drag.h"
#include "fixture.h"

using namespace vomakl;
using vomakl::testing::kDock;
using vomakl::testing::TableFixture;
using vomakl::testing::RecordingScreen;

namespace {

struct Home {
    int type, x, y;
};

// Right after a layout a ship lies at its home, so position and home are held to the same point.
// Records past the end of homes must be empty, which type -1 marks.
void expectHomes(const Table& table, const std::vector<Home>& homes) {
    for (std::size_t i = 0; i < MAX_SHIPS; ++i) {
        const ShipRecord& r = table.fleetRecords[i];
        if (i >= homes.size()) {
            EXPECT_EQ(r.type, -1) << "record " << i;
            continue;
        }
        EXPECT_EQ(r.type, homes[i].type) << "record " << i;
        EXPECT_EQ(r.orientation, HORIZONTAL) << "record " << i;
        EXPECT_EQ((Point{r.posX, r.posY}), (Point{homes[i].x, homes[i].y})) << i;
        EXPECT_EQ((Point{r.homeX, r.homeY}), (Point{homes[i].x, homes[i].y})) << i;
    }
}

TEST(Dock, DefaultFleetAtSmallCells) {
    TableFixture fx(26);
    Table& table = fx.table;
    // W = max(114, 88, 3 x 3 + 124 + 5 x 16) = 213; fleetLeft 328 fits in a 894 window.
    EXPECT_EQ(dockLayout(table, kDock), (DockLayout{213, 328, 305}));
    // Rows are one cell of 26 apart, and ships in a row stand their length plus 10 apart: 2 x 26 +
    // 10 = 62 for the second Destroyer.
    layoutDockRecords(table, kDock);
    expectHomes(table, {{Battleship, 328, 305},
                       {Cruiser, 328, 331},
                       {Destroyer, 328, 357},
                       {Destroyer, 328 + 62, 357}});
    EXPECT_EQ(table.fleetRecords[0].attackPower, 3);
    EXPECT_EQ(table.fleetRecords[3].attackPower, 2);
}

TEST(Dock, NarrowWindowPushesTheDockLeft) {
    TableFixture fx(26);
    Table& table = fx.table;
    // A dock 213 wide would end at 541, past a window of 500, so it moves left to 287 and ends at
    // the window's edge. A window of exactly 541 still leaves it at 328.
    EXPECT_EQ(dockLayout(table, {3, 500}).left, 500 - 213);
    EXPECT_EQ(dockLayout(table, {3, 328 + 213}).left, 328);
}

TEST(Dock, FullFleetAtLargeCells) {
    TableFixture fx(40, 5);
    Game& game = fx.game;
    Table& table = fx.table;
    RuleSet rules = game.rules;
    // Counts and powers go by type in the order Battleship, Cruiser, Destroyer, so record 5, the
    // last Cruiser, gets 2 and record 8, the last Destroyer, gets 3.
    rules.shipCount = {3, 3, 3};
    rules.attackPower = {1, 2, 3};
    game.rules = rules;
    // W = max(3 x 170, 3 x 130, 9 + 6 x 45 + 80) = 510; fleetLeft 282, dockTop 237 + 8.
    EXPECT_EQ(dockLayout(table, kDock), (DockLayout{510, 282, 245}));
    layoutDockRecords(table, kDock);
    expectHomes(table, {{Battleship, 282, 245},
                       {Battleship, 452, 245},
                       {Battleship, 622, 245},
                       {Cruiser, 282, 285},
                       {Cruiser, 412, 285},
                       {Cruiser, 542, 285},
                       {Destroyer, 282, 325},
                       {Destroyer, 372, 325},
                       {Destroyer, 462, 325}});
    EXPECT_EQ(table.fleetRecords[5].attackPower, 2);
    EXPECT_EQ(table.fleetRecords[8].attackPower, 3);
}

TEST(Dock, LayoutEmptiesStaleRecordsClearsGridsAndCapturesEachShip) {
    TableFixture fx(26);
    Game& game = fx.game;
    Table& table = fx.table;
    // Records and cells start with stale content, so that a record beyond the four ships or a grid
    // left out by the layout would show.
    for (auto& r : table.fleetRecords) {
        r.type = Cruiser;
        r.orientation = VERTICAL;
    }
    for (Grid* grid : {&game.myFleet, &game.foeFleet, &game.myShots, &game.foeShots}) {
        grid->fill(7);
    }
    RecordingScreen screen(table);
    layoutDock(table, screen, kDock);
    for (std::size_t i = 4; i < MAX_SHIPS; ++i) {
        EXPECT_EQ(table.fleetRecords[i].type, -1);
    }
    for (const Grid* grid : {&game.myFleet, &game.foeFleet, &game.myShots, &game.foeShots}) {
        for (const auto v : grid->cells) {
            ASSERT_EQ(v, -1);
        }
    }
    EXPECT_EQ(screen.log, (std::vector<std::string>{"capture 0 H 328,305", "capture 1 H 328,331",
                                                    "capture 2 H 328,357", "capture 3 H 390,357"}));
}

TEST(Grab, SpriteEdgesAreStrict) {
    TableFixture fx(26);
    Table& table = fx.table;
    layoutDockRecords(table, kDock);
    // The Battleship covers x 328..431, y 305..330; the Cruiser starts at y 331.
    const struct {
        int x, y, ship;
    } cases[] = {
        {328, 310, -1}, {329, 310, 0},  {431, 330, 0}, {432, 310, -1},
        {340, 305, -1}, {340, 331, -1}, {340, 332, 1}, {391, 358, 3},
    };
    // At y 331 the Battleship has ended and the Cruiser's own top edge does not count, so the
    // press hits neither ship. On the right the Battleship ends at 328 + 4 x 26 = 432, which is
    // outside too.
    for (const auto& c : cases) {
        EXPECT_EQ(shipAt(table, c.x, c.y), c.ship) << c.x << "," << c.y;
    }
}

TEST(Grab, PressOnAShipHoldsItAndAMissHoldsNothing) {
    TableFixture fx(26);
    Table& table = fx.table;
    layoutDockRecords(table, kDock);
    DragState drag;
    grabShip(table, drag, 328, 310);
    EXPECT_FALSE(drag.dragActive);
    EXPECT_FALSE(drag.shipHeld);
    EXPECT_EQ(drag.lastMouse, (Point{328, 310}));

    grabShip(table, drag, 350, 340);
    EXPECT_TRUE(drag.dragActive);
    EXPECT_TRUE(drag.shipHeld);
    EXPECT_EQ(drag.heldShip, 1);
    // The grab point is the pointer's offset from the sprite's corner: (350, 340) less (328, 331).
    EXPECT_EQ(drag.grab, (Point{22, 9}));
    EXPECT_EQ(drag.lastMouse, (Point{350, 340}));
}

// Drags record `index` by a straight move of its grab point and releases it.
void dragAndDrop(Table& table, RecordingScreen& screen, int index, Point corner) {
    // Grabbing 5 pixels in keeps clear of the strict sprite edges, and the same 5 added to the
    // target brings the sprite's corner to the point asked for, as long as the ship does not turn.
    // A failed ASSERT leaves only this helper; the calling test goes on.
    const ShipRecord& r = table.fleetRecords[static_cast<std::size_t>(index)];
    DragState drag;
    grabShip(table, drag, r.posX + 5, r.posY + 5);
    ASSERT_TRUE(drag.shipHeld);
    ASSERT_EQ(drag.heldShip, index);
    dragTo(table, drag, screen, corner.x + 5, corner.y + 5);
    releaseShip(table, drag, screen, 10, nullptr);
}

// Cells come out column by column, which fixes the order of the expected lists. Ships of one type
// are not told apart.
std::vector<CellPos> fleetCellsOf(const Game& game, int type) {
    std::vector<CellPos> cells;
    for (int c = 0; c < GRID_SIZE; ++c) {
        for (int r = 0; r < GRID_SIZE; ++r) {
            if (game.myFleet.at(c, r) == type) {
                cells.push_back({c, r});
            }
        }
    }
    return cells;
}

TEST(Drop, BattleshipSnapsToTheNearestCellNearTheRightEdge) {
    const int fleetLeft = 328, top = 37 + 2 * 26;
    struct Case {
        int offset;
        bool fits;
    };
    // An offset of 12 rounds down to column 6, and the ship fills columns 6 to 9. At 13, half of
    // 26, it rounds up to column 7 and would need column 10, one past the last, so it goes home.
    for (const Case c : {Case{12, true}, Case{13, false}}) {
        TableFixture fx(26);
    Game& game = fx.game;
    Table& table = fx.table;
        RecordingScreen screen(table);
        layoutDock(table, screen, kDock);
        dragAndDrop(table, screen, 0, {fleetLeft + 6 * 26 + c.offset, top});
        const ShipRecord& ship = table.fleetRecords[0];
        if (c.fits) {
            EXPECT_EQ((Point{ship.posX, ship.posY}), (Point{fleetLeft + 6 * 26, top}));
            EXPECT_EQ(fleetCellsOf(game, Battleship),
                      (std::vector<CellPos>{{6, 2}, {7, 2}, {8, 2}, {9, 2}}));
        } else {
            EXPECT_EQ((Point{ship.posX, ship.posY}), (Point{328, 305}));
            EXPECT_TRUE(fleetCellsOf(game, Battleship).empty());
        }
        EXPECT_EQ(ship.orientation, HORIZONTAL);
    }
}

TEST(Drop, OverAnotherShipGlidesHomeAndLeavesItsCells) {
    TableFixture fx(26);
    Game& game = fx.game;
    Table& table = fx.table;
    RecordingScreen screen(table);
    layoutDock(table, screen, kDock);
    dragAndDrop(table, screen, 1, {328 + 2 * 26, 37 + 2 * 26});
    ASSERT_EQ(fleetCellsOf(game, Cruiser), (std::vector<CellPos>{{2, 2}, {3, 2}, {4, 2}}));

    // Being off by (3, -4) still snaps to cell (4, 2), which is the Cruiser's last cell.
    dragAndDrop(table, screen, 0, {328 + 4 * 26 + 3, 37 + 2 * 26 - 4});
    EXPECT_EQ((Point{table.fleetRecords[0].posX, table.fleetRecords[0].posY}), (Point{328, 305}));
    EXPECT_EQ(fleetCellsOf(game, Cruiser), (std::vector<CellPos>{{2, 2}, {3, 2}, {4, 2}}));
    EXPECT_TRUE(fleetCellsOf(game, Battleship).empty());
    EXPECT_FALSE(placementComplete(table));
}

TEST(Drop, PickingUpAPlacedShipFreesOnlyItsCells) {
    TableFixture fx(26);
    Game& game = fx.game;
    Table& table = fx.table;
    RecordingScreen screen(table);
    layoutDock(table, screen, kDock);
    dragAndDrop(table, screen, 2, {328, 37});
    dragAndDrop(table, screen, 3, {328, 37 + 26});
    ASSERT_EQ(fleetCellsOf(game, Destroyer),
              (std::vector<CellPos>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    DragState drag;
    grabShip(table, drag, 330, 40);
    ASSERT_EQ(drag.heldShip, 2);
    // Both Destroyers write the same value into myFleet, so the cells to free must follow from the
    // held ship's place and not from its type.
    EXPECT_EQ(fleetCellsOf(game, Destroyer), (std::vector<CellPos>{{0, 1}, {1, 1}}));
    // Dropped where it lay, it takes its cells again.
    releaseShip(table, drag, screen, 10, nullptr);
    EXPECT_EQ(fleetCellsOf(game, Destroyer),
              (std::vector<CellPos>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
}

TEST(Placement, CompleteOnlyWhenNoShipStandsAtHome) {
    TableFixture fx(26);
    Table& table = fx.table;
    RecordingScreen screen(table);
    layoutDock(table, screen, kDock);
    EXPECT_FALSE(placementComplete(table));
    dragAndDrop(table, screen, 0, {328, 37});
    dragAndDrop(table, screen, 1, {328, 37 + 26});
    dragAndDrop(table, screen, 2, {328, 37 + 52});
    EXPECT_FALSE(placementComplete(table));
    // Rejected: it would lie across the Destroyer just placed.
    dragAndDrop(table, screen, 3, {328 + 26, 37 + 52});
    // Cell (1, 2) was taken, so the ship is back at its home and still counts as unplaced.
    EXPECT_FALSE(placementComplete(table));
    dragAndDrop(table, screen, 3, {328 + 4 * 26, 37 + 52});
    EXPECT_TRUE(placementComplete(table));
}

}  // namespace
