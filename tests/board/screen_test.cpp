#include <gtest/gtest.h>

#include "board/dock.h"
#include "board/ui/boards.h"
#include "board/marks.h"
#include "screen_fixture.h"
#include "tests/support/phase_walk.h"

using namespace vomakl;
using vomakl::testing::firstDifference;
using vomakl::testing::hex;
using vomakl::testing::kMarkerColour;
using vomakl::testing::kShipColour;
using vomakl::testing::roundColour;
using vomakl::testing::Screen;

namespace {

// Expected fill of both boards and of the window around them; sprites show kBoard through their
// white pixels when nothing else lies beneath.
constexpr ui::Colour kBoard = ui::rgb(0, 128, 255);
constexpr ui::Colour kBackground = ui::rgb(128, 255, 128);

// The middle of a cell, where the markers lie; (3, 3) is inside a round number's block.
Point cellMiddle(const Table& t, BoardSide side, int col, int row) {
    const Point o = t.geometry().cellOrigin(side, col, row);
    return {o.x + t.metrics.cellSize / 2 + 3, o.y + t.metrics.cellSize / 2 + 3};
}

TEST(Boards, FillsReachTwoPixelsBeyondTheGridAndLinesAreTwoWide) {
    Screen s(26, 5);
    const BoardGeometry g = s.table().geometry();
    const int span = 5 * 26;
    const int l = g.labelWidth, h = g.lineHeight;
    const struct {
        int x, y;
        ui::Colour expect;
    } cases[] = {
        {l + 8, 2 * h + 3, kBoard},
        {l + 7, 2 * h + 10, kBackground},
        {l + 12, 2 * h + 2, kBackground},
        {l + 8 + span + 3, 2 * h + 3 + span + 3, kBoard},
        {l + 8 + span + 4, 2 * h + 10, kBackground},
        {g.fleetLeft() - 2, g.radarTop() + 10, kBoard},
        {g.fleetLeft() - 3, g.radarTop() + 10, kBackground},
        {g.fleetRight() + 1, g.radarTop() + 10, kBoard},
        {g.fleetRight() + 2, g.radarTop() + 10, kBackground},
        // A 2-pixel pen covers the line and the pixel before it.
        {g.radarLeft() + 26, g.radarTop() + 13, ui::BLACK},
        {g.radarLeft() + 25, g.radarTop() + 13, ui::BLACK},
        {g.radarLeft() + 27, g.radarTop() + 13, kBoard},
        {g.radarLeft() + 24, g.radarTop() + 13, kBoard},
        {g.fleetLeft() + 13, g.boardBottom(), ui::BLACK},
        {g.fleetLeft() + 13, g.boardBottom() - 1, ui::BLACK},
        {g.fleetLeft() + 13, g.boardBottom() - 2, kBoard},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hex(s.pixel(c.x, c.y)), hex(c.expect)) << c.x << "," << c.y;
    }
}

TEST(Sprites, WhitePixelInsideAShipShowsTheBoard) {
    Screen s(40, 10);
    ShipRecord& ship = s.table().fleetRecords[0];
    ship = {Cruiser, 2, VERTICAL, 0, 0, 0, 0};
    const Point at = s.table().geometry().cellOrigin(BoardSide::Fleet, 3, 2);
    ship.posX = at.x;
    ship.posY = at.y;
    s.table().fleetRecords[1].type = -1;
    s.repaint(PHASE_PLACEMENT);
    EXPECT_EQ(hex(s.pixel(at.x + 20, at.y + 20)), hex(kBoard));  // the white hole
    EXPECT_EQ(hex(s.pixel(at.x + 21, at.y + 20)), hex(kShipColour[Cruiser]));
    EXPECT_EQ(hex(s.pixel(at.x + 20, at.y + 117)), hex(kShipColour[Cruiser]));
    EXPECT_EQ(hex(s.pixel(at.x + 20, at.y + 118)), hex(kBoard));  // white edge of the sprite
    EXPECT_EQ(hex(s.pixel(at.x + 20, at.y + 80)), hex(kShipColour[Cruiser]));
}

TEST(Marks, UnmarkingRestoresTheBoardColourAndKeepsTheGrid) {
    Screen s(26, 10);
    int panelRepaints = 0;
    s.window.view.repaintJudgementPanel = [&] { ++panelRepaints; };
    s.game.currentRound = 3;
    s.game.volleySize = 2;
    s.repaint(PHASE_AIMING);
    const Game& g = s.game;
    const Table& t = s.table();
    const Point o = t.geometry().cellOrigin(BoardSide::Radar, 2, 3);
    const Point mid = cellMiddle(t, BoardSide::Radar, 2, 3);
    const ui::Bitmap before = s.driver.snapshot(s.window);

    s.window.view.markTarget(mid.x, mid.y);
    EXPECT_EQ(hex(s.pixel(mid.x, mid.y)), hex(kMarkerColour[MARKER_OWN_MISS]));
    EXPECT_EQ(hex(s.pixel(o.x + 3, o.y + 3)), hex(roundColour(3)));

    s.window.view.unmarkTarget(mid.x, mid.y);
    EXPECT_EQ(g.myShots.at(2, 3), -1);
    const ui::Bitmap after = s.driver.snapshot(s.window);
    // The whole cell with its lines, and its neighbours, are as before the mark.
    EXPECT_EQ(firstDifference(before, o.x - 30, o.y - 30, after, o.x - 30, o.y - 30, 86, 86), "");
    for (int y = 1; y < 25; ++y) {
        for (int x = 1; x < 25; ++x) {
            ASSERT_EQ(hex(after.pixel(o.x + x, o.y + y)), hex(kBoard)) << x << "," << y;
        }
    }
    EXPECT_EQ(hex(after.pixel(o.x, o.y + 10)), hex(ui::BLACK));
    EXPECT_EQ(hex(after.pixel(o.x + 26, o.y + 10)), hex(ui::BLACK));
    // A press on a cell of an earlier round changes nothing but still repaints the panel.
    s.game.myShots.at(5, 5) = 1;
    const Point old = cellMiddle(t, BoardSide::Radar, 5, 5);
    s.window.view.unmarkTarget(old.x, old.y);
    EXPECT_EQ(g.myShots.at(5, 5), 1);
    EXPECT_EQ(panelRepaints, 3);
}

TEST(Marks, HitRoundRedrawnWithTheHitMarkerOnBothBoards) {
    Screen s(40, 8);
    Game& g = s.game;
    Table& t = s.table();
    g.currentRound = 4;
    g.volleySize = 3;
    s.repaint(PHASE_AIMING);
    const CellPos targets[] = {{0, 0}, {7, 7}, {3, 5}};
    for (const CellPos c : targets) {
        const Point p = cellMiddle(t, BoardSide::Radar, c.col, c.row);
        s.window.view.markTarget(p.x, p.y);
        EXPECT_EQ(hex(s.pixel(p.x, p.y)), hex(kMarkerColour[MARKER_OWN_MISS]));
    }
    // The round is resolved with a hit: the radar marks change, the opponent's missed.
    g.myVolleyHit[4] = 1;
    for (const CellPos c : targets) {
        s.window.view.redrawRadarShot(c.col, c.row, 4);
    }
    g.foeShots.at(6, 1) = 4;
    s.window.view.drawFleetShot(6, 1, 4);
    for (const CellPos c : targets) {
        const Point p = cellMiddle(t, BoardSide::Radar, c.col, c.row);
        const Point o = t.geometry().cellOrigin(BoardSide::Radar, c.col, c.row);
        EXPECT_EQ(hex(s.pixel(p.x, p.y)), hex(kMarkerColour[MARKER_OWN_HIT]));
        EXPECT_EQ(hex(s.pixel(o.x + 3, o.y + 3)), hex(roundColour(4)));
        EXPECT_EQ(hex(s.pixel(o.x + 2, o.y + 30)), hex(kBoard));
    }
    const Point f = cellMiddle(t, BoardSide::Fleet, 6, 1);
    EXPECT_EQ(hex(s.pixel(f.x, f.y)), hex(kMarkerColour[MARKER_FOE_MISS]));
    g.foeVolleyHit[4] = 1;
    s.window.view.drawFleetShot(6, 1, 4);
    EXPECT_EQ(hex(s.pixel(f.x, f.y)), hex(kMarkerColour[MARKER_FOE_HIT]));
    // A repaint of the next round draws exactly what the direct drawing left.
    g.currentRound = 5;
    EXPECT_EQ(s.differenceFromRepaint(), "");
}

TEST(Reveal, OpponentShipsCoverTheMarksExceptWhereWhite) {
    Screen s(26, 10);
    Game& g = s.game;
    Table& t = s.table();
    g.currentRound = 3;
    for (int col = 0; col < 4; ++col) {
        g.myShots.at(col, 2) = 2;
    }
    g.foePlacements[4] = {Battleship, HORIZONTAL, 0, 2};
    g.foePlacements[5] = {Destroyer, VERTICAL, 9, 8};
    s.repaint(PHASE_WAIT_VOLLEY);
    const Point o = t.geometry().cellOrigin(BoardSide::Radar, 0, 2);
    ASSERT_EQ(hex(s.pixel(o.x + 13, o.y + 13)), hex(kMarkerColour[MARKER_OWN_MISS]));
    s.window.view.revealFoeFleet();
    EXPECT_EQ(hex(s.pixel(o.x + 12, o.y + 13)), hex(kShipColour[Battleship]));
    EXPECT_EQ(hex(s.pixel(o.x + 13, o.y + 13)), hex(kMarkerColour[MARKER_OWN_MISS]));
    EXPECT_EQ(hex(s.pixel(o.x + 3, o.y + 3)), hex(kShipColour[Battleship]));  // over a number
    EXPECT_EQ(hex(s.pixel(o.x + 3, o.y + 1)), hex(kBoard));           // the ship's white edge
    EXPECT_EQ(hex(s.pixel(o.x + 3 * 26 + 5, o.y + 1)), hex(kBoard));  // white edge of the ship
    const Point d = t.geometry().cellOrigin(BoardSide::Radar, 9, 9);
    EXPECT_EQ(hex(s.pixel(d.x + 10, d.y + 10)), hex(kShipColour[Destroyer]));
    // The game-over repaint shows the same picture.
    s.window.phase = PHASE_GAME_OVER;
    EXPECT_EQ(s.differenceFromRepaint(), "");
}

// Drags the Battleship along a path of small, overlapping steps, through a turn and back,
// and checks after every step that the screen equals a full repaint and that the saved
// background equals the repaint without the ship.
TEST(MoveShip, LeavesTheTrueBackgroundAndKeepsItSaved) {
    Screen s(26, 10);
    s.window.view.layoutDock();
    s.repaint(PHASE_PLACEMENT);
    Table& t = s.table();
    const ShipRecord& ship = t.fleetRecords[0];
    s.window.view.pressed(ship.posX + 8, ship.posY + 8);
    s.window.view.grabShip(ship.posX + 8, ship.posY + 8);
    ASSERT_TRUE(s.window.view.dragActive());
    Point p{ship.posX + 8, ship.posY + 8};
    const Point legs[] = {{0, -9}, {-9, -7}, {9, -3}, {7, 0}, {-7, 0}, {0, 11}};
    const int counts[] = {6, 8, 10, 6, 10, 3};
    int turns = 0;
    for (int leg = 0; leg < 6; ++leg) {
        for (int i = 0; i < counts[leg]; ++i) {
            const int before = ship.orientation;
            p = {p.x + legs[leg].x, p.y + legs[leg].y};
            s.window.view.dragTo(p.x, p.y);
            turns += ship.orientation != before;

            ASSERT_EQ(s.differenceFromRepaint(), "") << "leg " << leg << " step " << i;
            const ShipRecord held = ship;
            t.fleetRecords[0].type = -1;
            const ui::Bitmap under = s.repainted();
            t.fleetRecords[0] = held;
            const ui::Bitmap& saved = s.window.view.sprites().savedBackground(0);
            const Size size = spriteExtent(ship, 26);
            ASSERT_EQ(saved.width(), size.width);
            ASSERT_EQ(saved.height(), size.height);
            ASSERT_EQ(
                firstDifference(saved, 0, 0, under, ship.posX, ship.posY, size.width, size.height),
                "")
                << "leg " << leg << " step " << i;
        }
    }
    EXPECT_GE(turns, 2);
    // The drop glides the ship to its cells; the screen is again a repaint.
    s.window.view.releaseShip();
    EXPECT_EQ(s.differenceFromRepaint(), "");
}

}  // namespace

namespace {

// Plays the fleet onto the board with the keys, the cursor's frame on screen all the while,
// and checks after every key that the window equals a full repaint: no frame is left behind
// in a ship's saved background, and none where the cursor no longer is.
TEST(Keys, TheCursorAndAShipHeldByKeysLeaveNothingBehind) {
    Screen s(26, 10);
    ASSERT_TRUE(vomakl::testing::walkToPhase(s.game, PHASE_PLACEMENT));
    BoardView& v = s.window.view;
    v.returnSpeed = 10;
    v.layoutDock();
    s.repaint(PHASE_PLACEMENT);
    using K = ui::Key;
    const K keys[] = {K::Right,  // shows the cursor on (0, 0)
                      K::Right, K::Space, K::Down, K::R, K::Down, K::Right, K::Space,
                      K::Right, K::Space, K::Left, K::Left, K::Up, K::Escape, K::Down,
                      K::Space, K::R, K::Left, K::Down, K::Down, K::Space, K::Right, K::Right,
                      K::Space, K::Down, K::Down, K::Down, K::Space, K::Space, K::Up, K::Up,
                      K::Left, K::Left, K::Left, K::Left, K::Left};
    int step = 0;
    for (const K key : keys) {
        v.boardKey(key);
        ASSERT_EQ(s.differenceFromRepaint(), "") << "after key " << step;
        ++step;
    }
    EXPECT_TRUE(v.keyCursor().shown);
    // The Battleship was turned upright and dropped from (2, 2) down.
    EXPECT_EQ(s.game.myFleet.at(2, 2), Battleship);
    EXPECT_EQ(s.game.myFleet.at(2, 5), Battleship);
    // The frame: the cursor's colour on the default board is black, three pixels wide.
    const CellPos c = v.keyCursor().fleet;
    const Point o = s.table().geometry().cellOrigin(BoardSide::Fleet, c.col, c.row);
    EXPECT_EQ(hex(s.pixel(o.x + 2, o.y + 10)), hex(ui::BLACK));
    EXPECT_EQ(hex(s.pixel(o.x + 3, o.y + 10)), hex(ui::BLACK));
    EXPECT_NE(hex(s.pixel(o.x + 5, o.y + 10)), hex(ui::BLACK));
    // Hidden by the mouse, it is gone from the screen too.
    v.mouseUsed();
    EXPECT_FALSE(v.keyCursor().shown);
    EXPECT_EQ(s.differenceFromRepaint(), "");
    EXPECT_NE(hex(s.pixel(o.x + 2, o.y + 10)), hex(ui::BLACK));
}

}  // namespace

namespace {

// Ships of the dock put on the board for the player, upright ones turned where they wait
// over the others of the dock: each glides in, and the window is then a repaint.
TEST(PlaceDockShips, GlideInAndLeaveTheWindowAsARepaint) {
    Screen s(26, 10);
    ASSERT_TRUE(vomakl::testing::walkToPhase(s.game, PHASE_PLACEMENT));
    BoardView& v = s.window.view;
    v.returnSpeed = 10;
    v.layoutDock();
    s.repaint(PHASE_PLACEMENT);
    v.boardKey(ui::Key::Down);  // the cursor's frame on screen meanwhile
    v.placeDockShips({{0, {Battleship, VERTICAL, 4, 1}},
                      {1, {Cruiser, HORIZONTAL, 6, 8}},
                      {2, {Destroyer, VERTICAL, 0, 0}},
                      {3, {Destroyer, VERTICAL, 9, 3}}});
    EXPECT_EQ(s.differenceFromRepaint(), "");
    EXPECT_TRUE(placementComplete(s.table()));
    EXPECT_EQ(s.game.myFleet.at(4, 4), Battleship);
    EXPECT_EQ(s.game.myFleet.at(8, 8), Cruiser);
    EXPECT_EQ(s.game.myFleet.at(9, 4), Destroyer);
    EXPECT_EQ(s.game.ownPlacements[3].orientation, VERTICAL);
    for (int i = 0; i < 4; ++i) {
        const ShipRecord& r = s.table().fleetRecords[static_cast<std::size_t>(i)];
        EXPECT_EQ(v.shownAt(i), (Point{r.posX, r.posY})) << i;
    }
    // Picked up again and taken back home by the mouse (whose first use hides the cursor, as
    // the main window tells it), each leaves the board as it was.
    v.mouseUsed();
    for (int i = 0; i < 4; ++i) {
        const ShipRecord& r = s.table().fleetRecords[static_cast<std::size_t>(i)];
        v.pressed(r.posX + 5, r.posY + 5);
        v.grabShip(r.posX + 5, r.posY + 5);
        v.dragTo(r.homeX + 5, r.homeY + 5);
        v.releaseShip(true);
        ASSERT_EQ(s.differenceFromRepaint(), "") << i;
    }
}

}  // namespace
