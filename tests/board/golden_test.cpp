#include <gtest/gtest.h>

#include <string>

#include "board/dock.h"
#include "screen_fixture.h"

// Golden pictures of the main window's boards. VOMAKL_UPDATE_GOLDEN=1 writes them anew.

using namespace vomakl;
using vomakl::testing::Screen;

namespace {

std::string goldenPath(const std::string& name) {
    return std::string(VOMAKL_BOARD_GOLDEN_DIR) + "/" + name + ".png";
}

TEST(Golden, EmptyBoards) {
    const struct { int cellSize, boardSize; } cases[] = {{26, 5}, {26, 10}, {40, 5}, {40, 10}};
    for (const auto& c : cases) {
        Screen s(c.cellSize, c.boardSize);
        const std::string name =
            "empty_c" + std::to_string(c.cellSize) + "_n" + std::to_string(c.boardSize);
        const ui::GoldenCheck check = ui::checkGolden(s.driver, s.window, goldenPath(name));
        EXPECT_TRUE(check.ok) << check.message;
    }
}

}  // namespace

namespace {

// Drags record `index` from the dock onto the fleet board with its corner near `cell`,
// upright ones in across the board's left edge, and drops it.
void place(Screen& s, int index, CellPos cell, bool upright) {
    BoardView& v = s.window.view;
    const BoardGeometry g = s.table().geometry();
    const ShipRecord& r = s.table().fleetRecords[static_cast<std::size_t>(index)];
    const Point grab{r.posX + 5, r.posY + 5};
    v.pressed(grab.x, grab.y);
    v.grabShip(grab.x, grab.y);
    if (upright) {
        v.dragTo(g.fleetLeft() - 10, g.radarTop() + 50);
        v.dragTo(g.fleetLeft() + 10, g.radarTop() + 50);
    }
    const Point corner = g.cellOrigin(BoardSide::Fleet, cell.col, cell.row);
    const Point offset{r.posX - v.drag.lastMouse.x, r.posY - v.drag.lastMouse.y};
    // A few pixels off the cell: the drop snaps it into place.
    v.dragTo(corner.x - offset.x + 6, corner.y - offset.y - 5);
    v.releaseShip();
}

TEST(Golden, PlacedFleet) {
    Screen s(40, 10, Screen::Sheet::Real);
    ASSERT_FALSE(s.sheet.isNull());
    s.window.view.returnSpeed = 10;
    s.window.view.layoutDock();
    s.repaint(PHASE_PLACEMENT);
    place(s, 0, {1, 1}, false);
    place(s, 1, {6, 2}, true);
    place(s, 2, {2, 6}, false);
    place(s, 3, {8, 6}, true);
    ASSERT_TRUE(placementComplete(s.table()));
    EXPECT_EQ(s.game.myFleet.at(6, 4), Cruiser);
    EXPECT_EQ(s.game.myFleet.at(8, 7), Destroyer);
    const ui::GoldenCheck check = ui::checkGolden(s.driver, s.window, goldenPath("placed_fleet"));
    EXPECT_TRUE(check.ok) << check.message;
}

TEST(Golden, RadarWithHitAndMissRounds) {
    Screen s(26, 8, Screen::Sheet::Real);
    ASSERT_FALSE(s.sheet.isNull());
    Game& g = s.game;
    Table& t = s.table();
    t.fleetRecords[0] = {Battleship, 3, HORIZONTAL, 0, 0, 0, 0};
    t.fleetRecords[1] = {Destroyer, 2, VERTICAL, 0, 0, 0, 0};
    const Point b = t.geometry().cellOrigin(BoardSide::Fleet, 2, 5);
    const Point d = t.geometry().cellOrigin(BoardSide::Fleet, 6, 1);
    t.fleetRecords[0].posX = b.x;
    t.fleetRecords[0].posY = b.y;
    t.fleetRecords[1].posX = d.x;
    t.fleetRecords[1].posY = d.y;
    // Rounds 1 and 3 missed, round 2 hit; round 4's targets are marked and not yet fired.
    const struct {
        int col, row, round;
    } shots[] = {{0, 0, 1}, {4, 4, 1}, {7, 2, 1}, {1, 3, 2}, {2, 3, 2}, {3, 3, 2},
                 {6, 6, 2}, {5, 1, 3}, {0, 7, 3}, {7, 7, 4}, {3, 6, 4}};
    for (const auto& shot : shots) {
        g.myShots.at(shot.col, shot.row) = shot.round;
    }
    g.myVolleyHit[2] = 1;
    g.foeShots.at(2, 5) = 1;  // on the Battleship
    g.foeShots.at(0, 0) = 1;
    g.foeShots.at(4, 4) = 2;
    g.foeShots.at(6, 2) = 3;  // on the Destroyer
    g.foeVolleyHit[1] = 1;
    g.foeVolleyHit[3] = 1;
    g.currentRound = 4;
    s.repaint(PHASE_AIMING);
    const ui::GoldenCheck check = ui::checkGolden(s.driver, s.window, goldenPath("radar_rounds"));
    EXPECT_TRUE(check.ok) << check.message;
}

}  // namespace
