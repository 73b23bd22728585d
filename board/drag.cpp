#include "board/drag.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vomakl {

namespace {

void turnShip(Table& table, const DragState& drag, SpriteScreen& screen) {
    ShipRecord& ship = table.record(drag.heldShip);
    if (!turnChangesShip(ship, drag.turnDirection)) {
        return;
    }
    screen.eraseShip(drag.heldShip);
    turnRecord(ship, drag.turnDirection, drag.pointer, drag.grab, table.metrics.cellSize);
    screen.captureBackground(drag.heldShip);
}

// Decides the drop before anything else may run: the record lands where the ship stays
// (its cells, or flat at home) and the own placements are noted. The sprite is left where it
// is shown, already flat if it goes home.
void landHeldShip(Table& table, const DragState& drag, SpriteScreen& screen, bool offBoard) {
    ShipRecord& ship = table.record(drag.heldShip);
    const DropTarget target = dropTarget(table, ship);
    if (target.fits && !offBoard) {
        occupyCells(table, ship, target.cell);
        screen.landShip(drag.heldShip, target.place);
    } else {
        if (isVertical(ship)) {
            screen.eraseShip(drag.heldShip);
            turnRecord(ship, TURN_HORIZONTAL, drag.pointer, drag.grab, table.metrics.cellSize);
            screen.captureBackground(drag.heldShip);
            screen.moveShip(drag.heldShip, 0, 0);  // drawn flat at once
        }
        screen.landShip(drag.heldShip, {ship.homeX, ship.homeY});
    }
    noteOwnPlacements(table);
}

// One release: the drop decided, the sound, then the glide. Presses that come during the
// sound are kept.
void dropShip(Table& table, DragState& drag, SpriteScreen& screen, int returnSpeed,
              const std::function<void(int effect)>& playEffect, bool offBoard) {
    drag.dragActive = false;
    drag.dropping = true;
    const int effect = table.game.rand.next() < 15000 ? 0 : 1;
    const bool dropped = drag.shipHeld;
    if (dropped) {
        landHeldShip(table, drag, screen, offBoard);
        drag.shipHeld = false;
        drag.byKeys = false;
    }
    if (playEffect) {
        playEffect(effect);
    }
    if (dropped) {
        steppedMove(table, screen, drag.heldShip, returnSpeed);
    }
    drag.dropping = false;
}

}  // namespace

void layoutDock(Table& table, SpriteScreen& screen, const DockInputs& inputs) {
    layoutDockRecords(table, inputs);
    for (int i = 0; i < MAX_SHIPS; ++i) {
        if (table.record(i).type != -1) {
            screen.captureBackground(i);
        }
    }
}

void grabShip(Table& table, DragState& drag, int x, int y) {
    drag.lastMouse = mousePoint(x, y);
    // A press that arrives while a released ship's click sound is still waiting (the sound
    // runs other messages) must not take the ship that is about to be dropped; it counts
    // once the drop is done.
    if (drag.dropping) {
        drag.held = HeldInput{};
        drag.held.press = true;
        drag.held.pressAt = drag.lastMouse;
        return;
    }
    if (drag.shipHeld) {
        return;
    }
    const int index = shipAt(table, drag.lastMouse.x, drag.lastMouse.y);
    if (index < 0) {
        return;
    }
    const ShipRecord& ship = table.record(index);
    drag.heldShip = index;
    pickUpShip(table, index);
    drag.dragActive = true;
    drag.shipHeld = true;
    drag.grab = {drag.lastMouse.x - ship.posX, drag.lastMouse.y - ship.posY};
}

void dragTo(Table& table, DragState& drag, SpriteScreen& screen, int x, int y) {
    drag.pointer = mousePoint(x, y);
    if (drag.pointer == drag.lastMouse) {
        return;
    }
    const int dx = drag.pointer.x - drag.lastMouse.x;
    const int dy = drag.pointer.y - drag.lastMouse.y;
    if (drag.shipHeld) {
        drag.turnDirection = turnTest(table.geometry(), drag.lastMouse, drag.pointer,
                                      isVertical(table.record(drag.heldShip)));
        turnShip(table, drag, screen);
        screen.moveShip(drag.heldShip, dx, dy);
    }
    drag.lastMouse = drag.pointer;
}

void releaseShip(Table& table, DragState& drag, SpriteScreen& screen, int returnSpeed,
                 const std::function<void(int effect)>& playEffect, bool offBoard) {
    dropShip(table, drag, screen, returnSpeed, playEffect, offBoard);
    // A loop, not a recursion: each kept release may itself keep the next press.
    while (drag.held.press) {
        const HeldInput in = std::exchange(drag.held, HeldInput{});
        // The wait ran other messages: the placement may be over, or the window closing.
        if (table.game.phase != PHASE_PLACEMENT) {
            return;
        }
        grabShip(table, drag, in.pressAt.x, in.pressAt.y);
        if (!drag.dragActive) {
            return;
        }
        if (in.move) {
            dragTo(table, drag, screen, in.moveTo.x, in.moveTo.y);
        }
        if (!in.release) {
            return;
        }
        dropShip(table, drag, screen, returnSpeed, playEffect, in.releaseOffBoard);
    }
}

void pointerMoved(Table& table, DragState& drag, SpriteScreen& screen, int x, int y) {
    if (drag.dragActive) {
        dragTo(table, drag, screen, x, y);
    } else if (drag.dropping && drag.held.press && !drag.held.release) {
        drag.held.move = true;
        drag.held.moveTo = mousePoint(x, y);
    }
}

void leftReleased(Table& table, DragState& drag, SpriteScreen& screen, int returnSpeed,
                  const std::function<void(int effect)>& playEffect, bool offBoard) {
    if (drag.dragActive) {
        releaseShip(table, drag, screen, returnSpeed, playEffect, offBoard);
    } else if (drag.dropping && drag.held.press) {
        drag.held.release = true;
        drag.held.releaseOffBoard = offBoard;
    }
}

std::vector<Point> steppedMoves(Point from, Point to, int returnSpeed) {
    std::vector<Point> moves;
    if (from == to) {
        return moves;
    }
    // At least 1, because the speed is a divisor below.
    const int speed = std::max(returnSpeed, 1);
    int x = from.x;
    int y = from.y;
    // The longer axis sets the step count. A gap shorter than the speed on both axes gives 0 and
    // leaves just the closing move.
    int n = std::max(std::abs(x - to.x) / speed, std::abs(y - to.y) / speed);
    for (int j = 0; n > 0; --n, ++j) {
        int stepX = (to.x - x) / n;
        int stepY = (to.y - y) / n;
        // From (0, 0) to (100, 0) at speed 10, n starts at 10 and the x steps are 5, 5, 5, 6, 6,
        // 7, 8, 9, 12, 18, then 19 to close. Each step divides what is left, so distance lost to
        // halving moves into later steps.
        if (n < 10 || j < 10) {
            // Stops on the signed minimum: only a step right and down halves more than once.
            const int limit = std::min(n, j);
            // The limit is never negative, so halving ends at 0 at the latest. At j = 0 a step of
            // (40, 40) shrinks to (0, 0), while (40, -40) is halved once to (20, -20).
            do {
                stepX /= 2;
                stepY /= 2;
            } while (std::min(stepX, stepY) > limit);
        }
        moves.push_back({stepX, stepY});
        x += stepX;
        y += stepY;
    }
    moves.push_back({to.x - x, to.y - y});
    return moves;
}

void steppedMove(Table& table, SpriteScreen& screen, int index, int returnSpeed) {
    const ShipRecord& ship = table.record(index);
    for (const Point step : steppedMoves(screen.shownAt(index), {ship.posX, ship.posY}, returnSpeed)) {
        screen.moveSprite(index, step.x, step.y);
    }
}

void placeDockShip(Table& table, SpriteScreen& screen, int index, const ShipPlacement& place,
                   int returnSpeed) {
    ShipRecord& ship = table.record(index);
    if (!isShipType(ship.type) || ship.type != place.type) {
        return;
    }
    if (ship.orientation != place.orientation) {
        screen.eraseShip(index);
        ship.orientation = place.orientation;
        screen.captureBackground(index);
        screen.moveShip(index, 0, 0);
    }
    const BoardGeometry g = table.geometry();
    const CellPos cell{place.column, place.row};
    occupyCells(table, ship, cell);
    screen.landShip(index, g.cellOrigin(BoardSide::Fleet, cell.col, cell.row));
    steppedMove(table, screen, index, returnSpeed);
}

void turnHeldShip(Table& table, DragState& drag, SpriteScreen& screen) {
    if (!drag.shipHeld) {
        return;
    }
    drag.pointer = drag.lastMouse;
    drag.turnDirection = isVertical(table.record(drag.heldShip)) ? TURN_HORIZONTAL : TURN_VERTICAL;
    turnShip(table, drag, screen);
    screen.moveShip(drag.heldShip, 0, 0);
}

}  // namespace vomakl
