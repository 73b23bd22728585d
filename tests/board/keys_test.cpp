#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board/keys.h"
#include "fixture.h"

using namespace vomakl;
using vomakl::testing::kDock;
using vomakl::testing::RecordingScreen;
using vomakl::testing::TableFixture;

namespace {

// C = 26, N = 10: the fleet board's cell (c, r) has its corner at (328 + 26c, 37 + 26r).
Point fleetCorner(int col, int row) {
    return {328 + 26 * col, 37 + 26 * row};
}

Point at(const ShipRecord& r) {
    return {r.posX, r.posY};
}

struct KeyBoard {
    TableFixture fx{26};
    Table& table = fx.table;
    Game& game = fx.game;
    RecordingScreen screen{table};
    DragState drag;
    CellPos cursor{0, 0};
    KeyBoard() { layoutDock(table, screen, kDock); }
    const ShipRecord& ship(int i) const { return table.fleetRecords[static_cast<std::size_t>(i)]; }
    void take() { ASSERT_TRUE(takeShipByKeys(table, drag, screen, cursor)); }
    void drop() { releaseShip(table, drag, screen, 10, nullptr); }
};

TEST(KeyCursor, StaysOnTheBoard) {
    const BoardGeometry g = TableFixture(26, 5).table.geometry();
    const struct {
        CellPos from;
        int dCol, dRow;
        bool moves;
    } cases[] = {{{0, 0}, -1, 0, false}, {{0, 0}, 0, -1, false}, {{0, 0}, 1, 0, true},
                 {{4, 2}, 1, 0, false},  {{2, 4}, 0, 1, false},  {{4, 4}, -1, 0, true},
                 {{3, 3}, 0, 1, true}};
    for (const auto& c : cases) {
        CellPos cursor = c.from;
        EXPECT_EQ(stepCursor(g, cursor, c.dCol, c.dRow), c.moves);
        const CellPos expected =
            c.moves ? CellPos{c.from.col + c.dCol, c.from.row + c.dRow} : c.from;
        EXPECT_EQ(cursor, expected);
    }
}

TEST(KeyCursor, IsOnTheFleetBoardWhilePlacingAndOnTheRadarInTheRounds) {
    const struct {
        GamePhase phase;
        bool board;
        BoardSide side;
    } cases[] = {{PHASE_TITLE, false, BoardSide::Fleet},       {PHASE_SETUP, false, BoardSide::Fleet},
                 {PHASE_PLACEMENT, true, BoardSide::Fleet},    {PHASE_WAIT_FLEET, true, BoardSide::Radar},
                 {PHASE_AIMING, true, BoardSide::Radar},       {PHASE_WAIT_VOLLEY, true, BoardSide::Radar},
                 {PHASE_GAME_OVER, false, BoardSide::Fleet},   {PHASE_CLOSING, false, BoardSide::Fleet}};
    for (const auto& c : cases) {
        BoardSide side = BoardSide::Fleet;
        EXPECT_EQ(cursorBoard(c.phase, side), c.board) << static_cast<int>(c.phase);
        if (c.board) {
            EXPECT_EQ(side, c.side) << static_cast<int>(c.phase);
        }
    }
}

TEST(ShipByKeys, TakesTheDockInOrderFlatAtTheCursorAndOnTheBoard) {
    KeyBoard k;
    k.cursor = {8, 3};  // the Battleship would stick out: it lies from column 6
    k.take();
    EXPECT_EQ(k.drag.heldShip, 0);
    EXPECT_TRUE(k.drag.byKeys);
    EXPECT_FALSE(k.drag.dragActive);
    EXPECT_EQ(at(k.ship(0)), fleetCorner(6, 3));
    EXPECT_EQ(k.ship(0).orientation, HORIZONTAL);
    EXPECT_EQ(k.screen.shownAt(0), fleetCorner(6, 3));
    // Nothing more is taken while it is held.
    EXPECT_FALSE(takeShipByKeys(k.table, k.drag, k.screen, k.cursor));
    k.drop();
    for (int c = 6; c < 10; ++c) {
        EXPECT_EQ(k.game.myFleet.at(c, 3), Battleship) << c;
    }
    // The next one is the Cruiser, though the cursor stands on the Battleship.
    k.take();
    EXPECT_EQ(k.drag.heldShip, 1);
    EXPECT_EQ(at(k.ship(1)), fleetCorner(7, 3));
}

TEST(ShipByKeys, MovesWithTheCursorAndNeverOffTheBoard) {
    KeyBoard k;
    k.cursor = {0, 9};
    k.take();
    EXPECT_FALSE(moveHeldShipByKeys(k.table, k.drag, k.screen, k.cursor, 0, 1));
    EXPECT_FALSE(moveHeldShipByKeys(k.table, k.drag, k.screen, k.cursor, -1, 0));
    EXPECT_EQ(k.cursor, (CellPos{0, 9}));
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(moveHeldShipByKeys(k.table, k.drag, k.screen, k.cursor, 1, 0)) << i;
    }
    // Its last cell is in column 9 now.
    EXPECT_FALSE(moveHeldShipByKeys(k.table, k.drag, k.screen, k.cursor, 1, 0));
    EXPECT_EQ(k.cursor, (CellPos{6, 9}));
    EXPECT_EQ(at(k.ship(0)), fleetCorner(6, 9));
    EXPECT_TRUE(moveHeldShipByKeys(k.table, k.drag, k.screen, k.cursor, 0, -1));
    EXPECT_EQ(at(k.ship(0)), fleetCorner(6, 8));
}

TEST(ShipByKeys, TurnsAboutTheCursorAndIsPushedBackOntoTheBoard) {
    const struct {
        const char* name;
        CellPos cursor;
        CellPos upright;  // its first cell after the turn
        CellPos back;     // and after turning back
    } cases[] = {
        {"about its first cell", {2, 2}, {2, 2}, {2, 2}},
        // Taken at column 8 the Battleship lies from column 6: the cursor is on its third
        // cell, which stays the third from the top.
        {"about its third cell", {8, 4}, {8, 2}, {6, 4}},
        // Upright it would reach row 11: pushed up to row 6, then flat about its third cell
        // it would start left of the board.
        {"at the bottom rows", {1, 8}, {1, 6}, {0, 8}},
    };
    for (const auto& c : cases) {
        KeyBoard k;
        k.cursor = c.cursor;
        k.take();
        turnHeldShipByKeys(k.table, k.drag, k.screen, k.cursor);
        EXPECT_EQ(k.ship(0).orientation, VERTICAL) << c.name;
        EXPECT_EQ(at(k.ship(0)), fleetCorner(c.upright.col, c.upright.row)) << c.name;
        turnHeldShipByKeys(k.table, k.drag, k.screen, k.cursor);
        EXPECT_EQ(k.ship(0).orientation, HORIZONTAL) << c.name;
        EXPECT_EQ(at(k.ship(0)), fleetCorner(c.back.col, c.back.row)) << c.name;
        EXPECT_EQ(k.cursor, c.cursor) << c.name;
    }
    // A drop that does not fit glides home flat, as a dragged one does.
    KeyBoard k;
    k.cursor = {4, 4};
    k.take();
    turnHeldShipByKeys(k.table, k.drag, k.screen, k.cursor);
    k.game.myFleet.at(4, 6) = Cruiser;
    k.drop();
    EXPECT_EQ(at(k.ship(0)), (Point{k.ship(0).homeX, k.ship(0).homeY}));
    EXPECT_EQ(k.screen.shownAt(0), at(k.ship(0)));
    EXPECT_EQ(k.ship(0).orientation, HORIZONTAL);
    EXPECT_EQ(k.game.myFleet.at(4, 4), -1);
    EXPECT_FALSE(k.drag.shipHeld);
    EXPECT_FALSE(k.drag.byKeys);
}

TEST(ShipByKeys, EscPutsItBackAndAnEmptyDockLetsAPlacedShipBeTaken) {
    KeyBoard k;
    k.cursor = {5, 5};
    k.take();
    turnHeldShipByKeys(k.table, k.drag, k.screen, k.cursor);
    putBackHeldShip(k.table, k.drag, k.screen, 10);
    EXPECT_FALSE(k.drag.shipHeld);
    EXPECT_EQ(at(k.ship(0)), (Point{k.ship(0).homeX, k.ship(0).homeY}));
    EXPECT_EQ(k.ship(0).orientation, HORIZONTAL);
    EXPECT_EQ(k.screen.shownAt(0), at(k.ship(0)));  // the glide brought it home
    EXPECT_FALSE(placementComplete(k.table));
    // Place all four, one to a row.
    for (int i = 0; i < 4; ++i) {
        k.cursor = {0, i};
        k.take();
        k.drop();
    }
    ASSERT_TRUE(placementComplete(k.table));
    // With the dock empty, Space on a placed ship's cell takes that ship up where it lies.
    k.cursor = {1, 1};
    k.take();
    EXPECT_EQ(k.drag.heldShip, 1);
    EXPECT_EQ(at(k.ship(1)), fleetCorner(0, 1));
    EXPECT_EQ(k.game.myFleet.at(0, 1), -1);
    ASSERT_TRUE(moveHeldShipByKeys(k.table, k.drag, k.screen, k.cursor, 0, 4));
    k.drop();
    EXPECT_EQ(k.game.myFleet.at(0, 5), Cruiser);
    EXPECT_EQ(k.game.ownPlacements[1].row, 5);
    k.cursor = {9, 9};
    EXPECT_FALSE(takeShipByKeys(k.table, k.drag, k.screen, k.cursor));  // nothing there
}

// WCAG's contrast ratio of two colours.
double contrast(Rgb a, Rgb b) {
    const auto lum = [](Rgb c) {
        const auto lin = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.red) + 0.7152 * lin(c.green) + 0.0722 * lin(c.blue);
    };
    const double x = lum(a);
    const double y = lum(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST(CursorColour, StandsOutOnEveryBoardColour) {
    double worst = 100.0;
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 15) {
            for (int b = 0; b < 256; b += 15) {
                const Rgb board{r, g, b};
                worst = std::min(worst, contrast(board, cursorColour(board)));
            }
        }
    }
    // The better of black and white never falls below 4.5 : 1 against any colour.
    EXPECT_GE(worst, 4.5);
    EXPECT_EQ(cursorColour({0, 128, 255}), (Rgb{0, 0, 0}));  // the default board
    EXPECT_EQ(cursorColour({0, 0, 128}), (Rgb{255, 255, 255}));
}

}  // namespace
