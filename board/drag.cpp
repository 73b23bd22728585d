#include "board/drag.h"

#include <algorithm>
#include <cstdlib>

namespace vomakl {

namespace {

ShipRecord& record(Game& game, int index) {
    return game.fleetRecords[static_cast<std::size_t>(index)];
}

void turnShip(Game& game, const DragState& drag, SpriteScreen& screen) {
    ShipRecord& ship = record(game, drag.heldShip);
    if (!turnChangesShip(ship, drag.turnDirection)) {
        return;
    }
    screen.eraseShip(drag.heldShip);
    turnRecord(ship, drag.turnDirection, drag.pointer, drag.grab, game.geometry.cellSize);
    screen.captureBackground(drag.heldShip);
}

void dropHeldShip(Game& game, const DragState& drag, SpriteScreen& screen, int returnSpeed) {
    ShipRecord& ship = record(game, drag.heldShip);
    const DropTarget target = dropTarget(game, ship);
    if (target.fits) {
        steppedMove(game, screen, drag.heldShip, target.place, returnSpeed);
        occupyCells(game, ship, target.cell);
        return;
    }
    if (isVertical(ship)) {
        screen.eraseShip(drag.heldShip);
        turnRecord(ship, TURN_HORIZONTAL, drag.pointer, drag.grab, game.geometry.cellSize);
        screen.captureBackground(drag.heldShip);
    }
    steppedMove(game, screen, drag.heldShip, {ship.homeX, ship.homeY}, returnSpeed);
}

}  // namespace

void layoutDock(Game& game, SpriteScreen& screen, const DockInputs& inputs) {
    layoutDockRecords(game, inputs);
    for (int i = 0; i < MAX_SHIPS; ++i) {
        if (record(game, i).type != -1) {
            screen.captureBackground(i);
        }
    }
}

void grabShip(Game& game, DragState& drag, int x, int y) {
    drag.lastMouse = mousePoint(x, y);
    // A press that arrives while a released ship's click sound is still waiting (the sound
    // runs other messages) must not take the ship that is about to be dropped.
    if (drag.shipHeld) {
        return;
    }
    const int index = shipAt(game, drag.lastMouse.x, drag.lastMouse.y);
    if (index < 0) {
        return;
    }
    const ShipRecord& ship = record(game, index);
    drag.heldShip = index;
    pickUpShip(game, index);
    drag.dragActive = true;
    drag.shipHeld = true;
    drag.grab = {drag.lastMouse.x - ship.posX, drag.lastMouse.y - ship.posY};
}

void dragTo(Game& game, DragState& drag, SpriteScreen& screen, int x, int y) {
    drag.pointer = mousePoint(x, y);
    if (drag.pointer == drag.lastMouse) {
        return;
    }
    const int dx = drag.pointer.x - drag.lastMouse.x;
    const int dy = drag.pointer.y - drag.lastMouse.y;
    if (drag.shipHeld) {
        drag.turnDirection = turnTest(game.geometry, drag.lastMouse, drag.pointer,
                                      isVertical(record(game, drag.heldShip)));
        turnShip(game, drag, screen);
        screen.moveShip(drag.heldShip, dx, dy);
    }
    drag.lastMouse = drag.pointer;
}

void releaseShip(Game& game, DragState& drag, SpriteScreen& screen, int returnSpeed,
                 const std::function<void(int effect)>& playEffect) {
    drag.dragActive = false;
    const int effect = game.rand.next() < 15000 ? 0 : 1;
    if (playEffect) {
        playEffect(effect);
    }
    if (drag.shipHeld) {
        dropHeldShip(game, drag, screen, returnSpeed);
        drag.shipHeld = false;
    }
}

std::vector<PixelPos> steppedMoves(PixelPos from, PixelPos to, int returnSpeed) {
    std::vector<PixelPos> moves;
    if (from == to) {
        return moves;
    }
    const int speed = std::max(returnSpeed, 1);
    int x = from.x;
    int y = from.y;
    int n = std::max(std::abs(x - to.x) / speed, std::abs(y - to.y) / speed);
    for (int j = 0; n > 0; --n, ++j) {
        int stepX = (to.x - x) / n;
        int stepY = (to.y - y) / n;
        if (n < 10 || j < 10) {
            // Stops on the signed minimum: only a step right and down halves more than once.
            const int limit = std::min(n, j);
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

void steppedMove(Game& game, SpriteScreen& screen, int index, PixelPos target, int returnSpeed) {
    const ShipRecord& ship = record(game, index);
    for (const PixelPos step : steppedMoves({ship.posX, ship.posY}, target, returnSpeed)) {
        screen.moveShip(index, step.x, step.y);
    }
}

}  // namespace vomakl
