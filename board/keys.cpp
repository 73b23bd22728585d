#include "board/keys.h"

#include <algorithm>
#include <cmath>

#include "board/dock.h"
#include "board/sheet.h"

namespace vomakl {

namespace {

bool atHome(const ShipRecord& ship) {
    return ship.posX == ship.homeX && ship.posY == ship.homeY;
}

// The top-left cell of a ship that stands on the fleet board, cell-aligned.
CellPos firstCell(const Table& table, const ShipRecord& ship) {
    return table.geometry().cellAt(BoardSide::Fleet, ship.posX, ship.posY);
}

// The place of a ship whose top-left cell is `cell`, pushed back onto the board along its
// length where it would stick out.
CellPos onBoard(const BoardGeometry& g, CellPos cell, int length, bool vertical) {
    const int n = g.boardSize;
    if (vertical) {
        return {std::clamp(cell.col, 0, n - 1), std::clamp(cell.row, 0, n - length)};
    }
    return {std::clamp(cell.col, 0, n - length), std::clamp(cell.row, 0, n - 1)};
}

// The drop and the turns of a dragged ship read the pointer and the grab: for a ship held by
// keys they are the cursor cell's centre and its place on the sprite.
void holdAtCursor(Table& table, DragState& drag, CellPos cursor) {
    const BoardGeometry g = table.geometry();
    const Point o = g.cellOrigin(BoardSide::Fleet, cursor.col, cursor.row);
    const ShipRecord& ship = table.record(drag.heldShip);
    drag.pointer = {o.x + g.cellSize / 2, o.y + g.cellSize / 2};
    drag.grab = {drag.pointer.x - ship.posX, drag.pointer.y - ship.posY};
}

// Shows the held ship at a new cell and orientation: erased where it was, drawn anew.
void placeHeldShip(Table& table, DragState& drag, SpriteScreen& screen, CellPos cell,
                   int orientation) {
    ShipRecord& ship = table.record(drag.heldShip);
    const Point at = table.geometry().cellOrigin(BoardSide::Fleet, cell.col, cell.row);
    screen.eraseShip(drag.heldShip);
    ship.orientation = orientation;
    ship.posX = at.x;
    ship.posY = at.y;
    screen.captureBackground(drag.heldShip);
    screen.moveShip(drag.heldShip, 0, 0);
}

// WCAG's relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(Rgb c) {
    const auto linear = [](int v) {
        const double s = (v & 0xFF) / 255.0;  // as colourRef hands it to the screen
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

}  // namespace

bool cursorBoard(GamePhase phase, BoardSide& side) {
    if (phase == PHASE_PLACEMENT) {
        side = BoardSide::Fleet;
        return true;
    }
    if (phase == PHASE_WAIT_FLEET || roundsUnderWay(phase)) {
        side = BoardSide::Radar;
        return true;
    }
    return false;
}

bool stepCursor(const BoardGeometry& g, CellPos& cursor, int dCol, int dRow) {
    const CellPos next{cursor.col + dCol, cursor.row + dRow};
    if (!g.onBoard(next)) {
        return false;
    }
    cursor = next;
    return true;
}

int placedShipAt(const Table& table, CellPos cell) {
    for (int i = 0; i < MAX_SHIPS; ++i) {
        const ShipRecord& ship = table.record(i);
        if (!isShipType(ship.type) || atHome(ship)) {
            continue;
        }
        const CellPos first = firstCell(table, ship);
        const int along = isVertical(ship) ? cell.row - first.row : cell.col - first.col;
        const bool inLine = isVertical(ship) ? cell.col == first.col : cell.row == first.row;
        if (inLine && along >= 0 && along < lengthOf(ship)) {
            return i;
        }
    }
    return -1;
}

bool takeShipByKeys(Table& table, DragState& drag, SpriteScreen& screen, CellPos cursor) {
    if (drag.shipHeld || drag.dropping) {
        return false;
    }
    int next = -1;
    for (int i = 0; i < MAX_SHIPS && next < 0; ++i) {
        const ShipRecord& ship = table.record(i);
        if (isShipType(ship.type) && atHome(ship)) {
            next = i;
        }
    }
    if (next >= 0) {
        drag.heldShip = next;
        const CellPos cell = onBoard(table.geometry(), cursor, lengthOf(table.record(next)), false);
        placeHeldShip(table, drag, screen, cell, HORIZONTAL);
    } else {
        const int placed = placedShipAt(table, cursor);
        if (placed < 0) {
            return false;
        }
        drag.heldShip = placed;
        pickUpShip(table, placed);
    }
    drag.shipHeld = true;
    drag.byKeys = true;
    holdAtCursor(table, drag, cursor);
    return true;
}

bool moveHeldShipByKeys(Table& table, DragState& drag, SpriteScreen& screen, CellPos& cursor,
                        int dCol, int dRow) {
    if (!drag.shipHeld || !drag.byKeys) {
        return false;
    }
    const BoardGeometry g = table.geometry();
    const ShipRecord& ship = table.record(drag.heldShip);
    const CellPos first = firstCell(table, ship);
    const int length = lengthOf(ship);
    const CellPos last = isVertical(ship) ? CellPos{first.col, first.row + length - 1}
                                          : CellPos{first.col + length - 1, first.row};
    if (!g.onBoard({first.col + dCol, first.row + dRow}) ||
        !g.onBoard({last.col + dCol, last.row + dRow})) {
        return false;
    }
    screen.moveShip(drag.heldShip, dCol * g.cellSize, dRow * g.cellSize);
    cursor = {cursor.col + dCol, cursor.row + dRow};
    holdAtCursor(table, drag, cursor);
    return true;
}

void turnHeldShipByKeys(Table& table, DragState& drag, SpriteScreen& screen, CellPos cursor) {
    if (!drag.shipHeld || !drag.byKeys) {
        return;
    }
    const ShipRecord& ship = table.record(drag.heldShip);
    const CellPos first = firstCell(table, ship);
    const bool vertical = isVertical(ship);
    // The ship's cell under the cursor stays under it: the quarter turn about that cell.
    const int k = vertical ? cursor.row - first.row : cursor.col - first.col;
    const CellPos turned = vertical ? CellPos{cursor.col - k, cursor.row}
                                    : CellPos{cursor.col, cursor.row - k};
    const CellPos cell = onBoard(table.geometry(), turned, lengthOf(ship), !vertical);
    placeHeldShip(table, drag, screen, cell, vertical ? HORIZONTAL : VERTICAL);
    holdAtCursor(table, drag, cursor);
}

void putBackHeldShip(Table& table, DragState& drag, SpriteScreen& screen, int returnSpeed) {
    if (!drag.shipHeld || !drag.byKeys) {
        return;
    }
    ShipRecord& ship = table.record(drag.heldShip);
    if (isVertical(ship)) {
        screen.eraseShip(drag.heldShip);
        ship.orientation = HORIZONTAL;
        screen.captureBackground(drag.heldShip);
        screen.moveShip(drag.heldShip, 0, 0);
    }
    screen.landShip(drag.heldShip, {ship.homeX, ship.homeY});
    drag.shipHeld = false;
    drag.byKeys = false;
    noteOwnPlacements(table);
    steppedMove(table, screen, drag.heldShip, returnSpeed);
}

Rgb cursorColour(Rgb board) {
    const double l = luminance(board);
    // Contrast ratios (L1 + 0.05) / (L2 + 0.05) against black and against white.
    const double withBlack = (l + 0.05) / 0.05;
    const double withWhite = 1.05 / (l + 0.05);
    return withBlack >= withWhite ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

}  // namespace vomakl
