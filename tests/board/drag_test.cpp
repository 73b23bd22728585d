/*
 * Checks a drag from press to landing: when a ship turns, where its sprite goes, and how a release
 * drops it or sends it home. grabShip fills a DragState, dragTo turns and moves the ship as the
 * pointer crosses board edges, and a release settles the record and myFleet first, then plays the
 * click, then glides the sprite. The click callback can let further input in, so several tests
 * call the drag code again from inside it; such input must wait until the drop is done. The
 * RecordingScreen's log shows the order of erasing, capturing and moving.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "board/drag.h"
#include "fixture.h"
#include "tests/support/phase_walk.h"

using namespace vomakl;
using vomakl::testing::kDock;
using vomakl::testing::TableFixture;
using vomakl::testing::RecordingScreen;
using vomakl::testing::walkToPhase;

namespace {

// C = 26, N = 10: the fleet board spans x 328..588 and y 37..297.
TEST(TurnTest, EdgesAndTheFirstMatchingRule) {
    const BoardGeometry g = TableFixture(26).table.geometry();
    // Going from x 327 to 328 enters the board and turns the ship upright, but only for y greater
    // than 37 and up to 297; the way back lays it flat. Crossing the bottom, between y 296 and
    // 297, lays an upright ship flat in either direction, for x greater than 328 and up to 588,
    // and does nothing to a flat one.
    const struct {
        Point last, cur;
        bool vertical;
        int expect;
    } cases[] = {
        {{320, 100}, {330, 100}, false, TURN_VERTICAL},
        {{327, 100}, {328, 100}, false, TURN_VERTICAL},
        {{328, 100}, {329, 100}, false, TURN_NONE},
        {{330, 100}, {320, 100}, true, TURN_HORIZONTAL},
        {{328, 100}, {327, 100}, false, TURN_HORIZONTAL},
        {{320, 37}, {330, 37}, false, TURN_NONE},
        {{320, 297}, {330, 297}, false, TURN_VERTICAL},
        {{320, 298}, {330, 298}, false, TURN_NONE},
        {{400, 290}, {400, 300}, true, TURN_HORIZONTAL},
        {{400, 290}, {400, 300}, false, TURN_NONE},
        {{400, 300}, {400, 296}, true, TURN_HORIZONTAL},
        {{400, 300}, {400, 297}, true, TURN_NONE},
        {{400, 296}, {400, 297}, true, TURN_HORIZONTAL},
        {{328, 290}, {328, 300}, true, TURN_NONE},
        {{588, 290}, {588, 300}, true, TURN_HORIZONTAL},
        {{589, 290}, {589, 300}, true, TURN_NONE},
        // Entering across the left edge and the bottom edge at once: the first rule wins.
        {{320, 296}, {330, 297}, true, TURN_VERTICAL},
        {{320, 290}, {330, 300}, true, TURN_HORIZONTAL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(turnTest(g, c.last, c.cur, c.vertical), c.expect)
            << c.last.x << "," << c.last.y << " -> " << c.cur.x << "," << c.cur.y
            << (c.vertical ? " vertical" : " flat");
    }
}

TEST(Drag, TurnsAtTheLeftEdgeAndLiesFlatLeavingItOrTheBottom) {
    TableFixture fx(26);
    Table& table = fx.table;
    RecordingScreen screen(table);
    layoutDock(table, screen, kDock);
    DragState drag;
    grabShip(table, drag, 338, 362);  // Destroyer 2 at (328, 357), grabbed at (10, 5)
    ASSERT_EQ(drag.heldShip, 2);
    const ShipRecord& ship = table.fleetRecords[2];
    // After a turn the sprite is placed about the pointer and then shifted by the move.
    const struct {
        Point to;
        int orientation;
        Point corner;
    } steps[] = {
        {{300, 150}, HORIZONTAL, {290, 145}},  // into the gap between the boards
        {{340, 150}, VERTICAL, {340 + 5 - 26 + 40, 150 - 10}},
        {{320, 150}, HORIZONTAL, {320 - 10 - 20, 150 - 5}},
        {{340, 150}, VERTICAL, {340 + 5 - 26 + 20, 150 - 10}},
        {{340, 310}, HORIZONTAL, {340 - 10, 310 - 5 + 160}},  // out across the bottom
        {{340, 200}, HORIZONTAL, {330, 355}},                 // in from below: stays flat
        {{340, 200}, HORIZONTAL, {330, 355}},                 // no move at all
    };
    // With the grab point (10, 5), an upright sprite at pointer (340, 150) first gets the corner
    // (340 + 5 - 26, 150 - 10) = (319, 140); the move of 40 from x 300 then shifts it to (359,
    // 140). Lying flat again at (320, 150) gives (310, 145), and the move of -20 makes that (290,
    // 145).
    for (const auto& s : steps) {
        dragTo(table, drag, screen, s.to.x, s.to.y);
        EXPECT_EQ(ship.orientation, s.orientation) << s.to.x << "," << s.to.y;
        EXPECT_EQ((Point{ship.posX, ship.posY}), s.corner) << s.to.x << "," << s.to.y;
        EXPECT_EQ(drag.lastMouse, s.to);
    }
    // Each turn erased the old sprite and captured the new place before its move.
    const std::vector<std::string> expected{
        "capture 0 H 328,305", "capture 1 H 328,331", "capture 2 H 328,357", "capture 3 H 390,357",
        "move 2 H 290,145",    "erase 2 H 290,145",   "capture 2 V 319,140", "move 2 V 359,140",
        "erase 2 V 359,140",   "capture 2 H 310,145", "move 2 H 290,145",    "erase 2 H 290,145",
        "capture 2 V 319,140", "move 2 V 339,140",    "erase 2 V 339,140",   "capture 2 H 330,305",
        "move 2 H 330,465",    "move 2 H 330,355",
    };
    // The first step logs a plain move, as the ship is already flat, and the last step, where the
    // pointer stays put, logs nothing.
    EXPECT_EQ(screen.log, expected);
}

TEST(Drag, RejectedUprightShipLiesFlatAtThePointerThenGlidesHome) {
    TableFixture fx(26);
    Game& game = fx.game;
    Table& table = fx.table;
    RecordingScreen screen(table);
    layoutDock(table, screen, kDock);
    DragState drag;
    grabShip(table, drag, 338, 362);
    dragTo(table, drag, screen, 300, 150);
    dragTo(table, drag, screen, 340, 150);  // upright at (359, 140): snaps to (1, 4)
    ASSERT_EQ(table.fleetRecords[2].orientation, VERTICAL);
    // The corner (359, 140) lies 31 right of and 103 below the board's corner (328, 37), which
    // rounds to column 1, row 4. Upright, the Destroyer needs (1, 4) and (1, 5).
    game.myFleet.at(1, 5) = Cruiser;  // in the way of its lower cell
    screen.log.clear();
    releaseShip(table, drag, screen, 10, nullptr);
    const ShipRecord& ship = table.fleetRecords[2];
    EXPECT_EQ(ship.orientation, HORIZONTAL);
    EXPECT_EQ((Point{ship.posX, ship.posY}), (Point{328, 357}));
    ASSERT_GE(screen.log.size(), 3u);
    EXPECT_EQ(screen.log[0], "erase 2 V 359,140");
    EXPECT_EQ(screen.log[1], "capture 2 H 330,145");
    EXPECT_FALSE(drag.dragActive);
    EXPECT_FALSE(drag.shipHeld);
}

TEST(Release, ClickSoundFollowsRand15) {
    TableFixture fx(26);
    Table& table = fx.table;
    RecordingScreen screen(table);
    layoutDock(table, screen, kDock);
    std::vector<int> effects;
    const auto play = [&](int e) { effects.push_back(e); };
    // rand15 from its initial state gives 41, then 18467.
    for (int i = 0; i < 2; ++i) {
        // The ship is let go in the dock without a move, so a release that places nothing asks for
        // a click too.
        DragState drag;
        grabShip(table, drag, 338, 362);
        releaseShip(table, drag, screen, 10, play);
    }
    // Both numbers are odd, so the choice does not follow their lowest bit; they lie on either
    // side of 16384, half the range of 15 bits.
    EXPECT_EQ(effects, (std::vector<int>{0, 1}));
}

TEST(Release, PressDuringTheClickSoundDoesNotStealTheDrop) {
    TableFixture fx(26);
    Game& game = fx.game;
    Table& table = fx.table;
    RecordingScreen screen(table);
    layoutDock(table, screen, kDock);
    DragState drag;
    grabShip(table, drag, 338, 362);
    // Straight up by 320, the sprite's corner comes to (328, 37), the corner of cell (0, 0).
    dragTo(table, drag, screen, 338, 42);  // Destroyer 2 over cells (0, 0) and (1, 0)
    // The sound waits for an earlier one and lets a press on the Battleship through.
    releaseShip(table, drag, screen, 10, [&](int) { grabShip(table, drag, 340, 310); });
    EXPECT_EQ(game.myFleet.at(0, 0), Destroyer);
    EXPECT_EQ(game.myFleet.at(1, 0), Destroyer);
    EXPECT_EQ(table.fleetRecords[0].posY, 305);
    // Nothing is held afterwards. In HeldInput, where the game is in PHASE_PLACEMENT and the
    // release goes through leftReleased, the same press does take up the Battleship.
    EXPECT_FALSE(drag.dragActive);
    EXPECT_FALSE(drag.shipHeld);
}

// Whatever runs while the click plays sees the fleet as it is after the drop: the cells, the
// record where it lands, the own placements; only the sprite is still on its way.
TEST(Release, TheDropIsDecidedBeforeTheClick) {
    // (354, 141) is the corner of cell (1, 4): 328 + 26 and 37 + 4 x 26. The own placement is
    // noted for a ship that goes home as well, from its dock position.
    const struct {
        const char* name;
        bool blocked;  // a Cruiser cell lies under the Destroyer's lower cell
        Point record;
        int cell;  // myFleet at (1, 4)
    } cases[] = {{"fits", false, {354, 141}, Destroyer}, {"goes home", true, {328, 357}, -1}};
    for (const auto& c : cases) {
        TableFixture fx(26);
        Game& game = fx.game;
        Table& table = fx.table;
        RecordingScreen screen(table);
        layoutDock(table, screen, kDock);
        DragState drag;
        grabShip(table, drag, 338, 362);
        dragTo(table, drag, screen, 300, 150);
        dragTo(table, drag, screen, 340, 150);  // upright at (359, 140): snaps to (1, 4)
        if (c.blocked) {
            game.myFleet.at(1, 5) = Cruiser;
        }
        // Shows that the callback ran; without it the checks inside would count as passed if no
        // click were asked for.
        bool heard = false;
        releaseShip(table, drag, screen, 10, [&](int) {
            heard = true;
            const ShipRecord& ship = table.fleetRecords[2];
            EXPECT_EQ((Point{ship.posX, ship.posY}), c.record) << c.name;
            EXPECT_EQ(game.myFleet.at(1, 4), c.cell) << c.name;
            const CellPos noted{game.ownPlacements[2].column, game.ownPlacements[2].row};
            EXPECT_EQ(noted, table.geometry().snapToFleetCell(c.record.x, c.record.y)) << c.name;
            EXPECT_EQ(game.ownPlacements[2].orientation, ship.orientation) << c.name;
            EXPECT_NE(screen.shownAt(2), c.record) << c.name;  // the glide comes after
        });
        EXPECT_TRUE(heard) << c.name;
        EXPECT_EQ(screen.shownAt(2), c.record) << c.name;
    }
}

// Input that the drop's click lets through while it waits for an earlier sound. The
// Destroyer is released over cells (0, 0) and (1, 0); meanwhile the player acts on the
// Battleship (328, 305) or the Cruiser (328, 331).
TEST(HeldInput, PressesDuringTheDropCountOnceItIsDone) {
    enum Kind { PRESS, MOVE, RELEASE, RELEASE_OUTSIDE };
    struct Step {
        Kind kind;
        int x, y;
    };
    // Only the newest press is kept, with its moves and its release, and it takes effect after the
    // drop. A click followed by a press on the Cruiser therefore leaves just the Cruiser held and
    // asks for no second sound, while a kept release adds one. The Battleship moves by the way
    // from the press to the last pointer position: y 310 to 120 takes it from 305 to 115, the top
    // of row 3 (37 + 3 x 26).
    const struct {
        const char* name;
        std::vector<Step> during;
        bool dragging;      // a ship hangs on the pointer afterwards
        int held;           // which one
        Point battleship;
        int battleshipCell;  // myFleet at (0, 3)
        int clicks;          // drop sounds asked for
    } cases[] = {
        {"press", {{PRESS, 340, 310}}, true, 0, {328, 305}, -1, 1},
        {"press and move", {{PRESS, 340, 310}, {MOVE, 340, 120}}, true, 0, {328, 115}, -1, 1},
        {"whole drag onto the board",
         {{PRESS, 340, 310}, {MOVE, 350, 200}, {MOVE, 340, 120}, {RELEASE, 340, 120}},
         false, 0, {328, 115}, Battleship, 2},
        {"whole drag released outside the window",
         {{PRESS, 340, 310}, {MOVE, 340, 120}, {RELEASE_OUTSIDE, 340, 120}},
         false, 0, {328, 305}, -1, 2},
        {"click", {{PRESS, 340, 310}, {RELEASE, 340, 310}}, false, 0, {328, 305}, -1, 2},
        {"click, then press on another ship",
         {{PRESS, 340, 310}, {RELEASE, 340, 310}, {PRESS, 340, 336}}, true, 1, {328, 305}, -1, 1},
        {"press beside every ship", {{PRESS, 500, 310}}, false, 0, {328, 305}, -1, 1},
    };
    for (const auto& c : cases) {
        TableFixture fx(26);
    Game& game = fx.game;
    Table& table = fx.table;
        ASSERT_TRUE(walkToPhase(game, PHASE_PLACEMENT));
        RecordingScreen screen(table);
        layoutDock(table, screen, kDock);
        DragState drag;
        grabShip(table, drag, 338, 362);
        dragTo(table, drag, screen, 338, 42);
        int clicks = 0;
        // A std::function has a name that the callback can pass on to leftReleased. Carrying out a
        // kept release plays a click again, and the early return stops that second call from
        // feeding in the steps once more.
        const std::function<void(int)> play = [&](int) {
            if (++clicks > 1) {
                return;
            }
            for (const Step& s : c.during) {
                switch (s.kind) {
                case PRESS:
                    grabShip(table, drag, s.x, s.y);
                    break;
                case MOVE:
                    pointerMoved(table, drag, screen, s.x, s.y);
                    break;
                case RELEASE:
                case RELEASE_OUTSIDE:
                    leftReleased(table, drag, screen, 10, play, s.kind == RELEASE_OUTSIDE);
                    break;
                }
                // Nothing but the Destroyer moves until its drop is done.
                ASSERT_EQ(table.fleetRecords[0].posY, 305) << c.name;
                ASSERT_EQ(table.fleetRecords[1].posY, 331) << c.name;
            }
        };
        leftReleased(table, drag, screen, 10, play, false);
        EXPECT_EQ(game.myFleet.at(0, 0), Destroyer) << c.name;
        EXPECT_EQ(game.myFleet.at(1, 0), Destroyer) << c.name;
        EXPECT_EQ(drag.dragActive, c.dragging) << c.name;
        EXPECT_EQ(drag.shipHeld, c.dragging) << c.name;
        if (c.dragging) {
            EXPECT_EQ(drag.heldShip, c.held) << c.name;
        }
        const ShipRecord& b = table.fleetRecords[0];
        EXPECT_EQ((Point{b.posX, b.posY}), c.battleship) << c.name;
        EXPECT_EQ(game.myFleet.at(0, 3), c.battleshipCell) << c.name;
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_FALSE(drag.dropping) << c.name;
    }
}

TEST(HeldInput, APressKeptWhenThePlacementEndsMeanwhileIsDropped) {
    TableFixture fx(26);
    Game& game = fx.game;
    Table& table = fx.table;
    ASSERT_TRUE(walkToPhase(game, PHASE_PLACEMENT));
    RecordingScreen screen(table);
    layoutDock(table, screen, kDock);
    DragState drag;
    grabShip(table, drag, 338, 362);
    releaseShip(table, drag, screen, 10, [&](int) {
        grabShip(table, drag, 340, 310);
        enterPhase(game, PHASE_CLOSING);  // the wait ran the window's closing
    });
    // Taking up the kept press now would start a drag outside the placement phase, so it must be
    // cleared and not merely left waiting.
    EXPECT_FALSE(drag.dragActive);
    EXPECT_FALSE(drag.held.press);
}

TEST(ReleaseOutside, AShipThatWouldFitGlidesHomeAndLiesFlat) {
    TableFixture fx(26);
    Game& game = fx.game;
    Table& table = fx.table;
    RecordingScreen screen(table);
    layoutDock(table, screen, kDock);
    DragState drag;
    grabShip(table, drag, 338, 362);
    dragTo(table, drag, screen, 300, 150);
    dragTo(table, drag, screen, 340, 150);  // upright over (1, 4), where it would fit
    ASSERT_EQ(table.fleetRecords[2].orientation, VERTICAL);
    // The last argument marks a release outside the window, which overrides a fit: cells (1, 4)
    // and (1, 5) are free here and stay empty.
    leftReleased(table, drag, screen, 10, nullptr, true);
    const ShipRecord& ship = table.fleetRecords[2];
    EXPECT_EQ(ship.orientation, HORIZONTAL);
    EXPECT_EQ((Point{ship.posX, ship.posY}), (Point{328, 357}));
    EXPECT_EQ(game.myFleet.at(1, 4), -1);
    EXPECT_EQ(game.myFleet.at(1, 5), -1);
    EXPECT_FALSE(drag.dragActive);
}

TEST(SteppedMove, WorkedValues) {
    // Moves are offsets from one step to the next and add up to the whole way: 5 + 5 + 7 + 11 + 12
    // = 40. Their sizes depend on the direction as well, since going right and down together gives
    // 0, 1, 2, 1 and then 36. An offset of (0, 0) still counts as a step, but equal points give no
    // steps at all.
    const struct {
        Point from, to;
        int speed;
        std::vector<Point> moves;
    } cases[] = {
        {{0, 0}, {40, 0}, 10, {{5, 0}, {5, 0}, {7, 0}, {11, 0}, {12, 0}}},
        {{0, 0}, {-40, 40}, 10, {{-5, 5}, {-5, 5}, {-7, 7}, {-11, 11}, {-12, 12}}},
        {{0, 0}, {40, 40}, 10, {{0, 0}, {1, 1}, {2, 2}, {1, 1}, {36, 36}}},
        {{0, 0}, {5, 3}, 10, {{5, 3}}},
        {{7, 9}, {7, 9}, 10, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(steppedMoves(c.from, c.to, c.speed), c.moves) << c.to.x << "," << c.to.y;
    }
}

TEST(SteppedMove, StepCountFallsWithSpeedAndAlwaysArrives) {
    // The count is the longer of the two axis distances divided by the speed, rounded down, plus
    // one: from (500, 400) to (100, 20) at speed 7 it is 400 / 7 = 57, plus 1. A speed of 0 counts
    // like 1.
    const struct {
        Point from, to;
        int speed;
        std::size_t count;
    } cases[] = {
        {{0, 0}, {300, 0}, 10, 31},   {{0, 0}, {300, 0}, 1, 301},
        {{0, 0}, {300, 0}, 0, 301},   {{500, 400}, {100, 20}, 7, 58},
        {{10, 10}, {10, 250}, 3, 81}, {{328, 89}, {328, 305}, 10, 22},
    };
    for (const auto& c : cases) {
        const auto moves = steppedMoves(c.from, c.to, c.speed);
        EXPECT_EQ(moves.size(), c.count) << c.to.x << "," << c.to.y << " at " << c.speed;
        // The offsets added to the start must hit the target exactly, however the single steps
        // were rounded.
        const Point end = std::accumulate(moves.begin(), moves.end(), c.from, [](Point p, Point m) {
            return Point{p.x + m.x, p.y + m.y};
        });
        EXPECT_EQ(end, c.to);
    }
}

TEST(SteppedMove, ShipAtItsTargetIsNotRedrawn) {
    TableFixture fx(26);
    Table& table = fx.table;
    RecordingScreen screen(table);
    layoutDock(table, screen, kDock);
    screen.log.clear();
    steppedMove(table, screen, 1, 10);  // shown where its record stands
    EXPECT_TRUE(screen.log.empty());
    // landShip changes the record but leaves the sprite where it was shown, so steppedMove now has
    // 40 pixels to cover.
    screen.landShip(1, {328 + 40, 331});
    steppedMove(table, screen, 1, 10);
    EXPECT_EQ(screen.moves, (std::vector<Point>{{5, 0}, {5, 0}, {7, 0}, {11, 0}, {12, 0}}));
    EXPECT_EQ(screen.shownAt(1), (Point{328 + 40, 331}));
}

// Only the low 16 bits count, read as unsigned: 70000 - 65536 = 4464. A pointer just left of or
// above the origin thus turns into a point far to the right or below.
TEST(MousePoint, SixteenBitUnsignedFields) {
    EXPECT_EQ(mousePoint(12, 34), (Point{12, 34}));
    EXPECT_EQ(mousePoint(-1, -3), (Point{65535, 65533}));
    EXPECT_EQ(mousePoint(65536 + 5, 70000), (Point{5, 4464}));
}

}  // namespace
