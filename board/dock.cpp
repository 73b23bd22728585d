/*
 * Works on the own fleet's ship records, the myFleet grid and ownPlacements while ships are laid
 * out, dragged and dropped. Records hold pixel positions, and cells are worked out from them
 * through the table's geometry when needed. layoutDockRecords comes first, since the other
 * functions rely on the types and homes it sets. A drag then goes through shipAt, pickUpShip,
 * turnTest with turnRecord, dropTarget and, if the ship fits, occupyCells. noteOwnPlacements
 * copies the records out as cells; putShipsAtOwnPlacements goes the other way.
 */
#include "board/dock.h"

#include <algorithm>

namespace vomakl {

namespace {

// The cell i of a ship whose top-left cell is `cell`.
CellPos shipCell(const ShipRecord& ship, CellPos cell, int i) {
    return isVertical(ship) ? CellPos{cell.col, cell.row + i} : CellPos{cell.col + i, cell.row};
}

// At most three ships of a type fit the nine records.
int countOf(const Game& game, int type) {
    // A rule value of 5 counts as 3 and -1 as 0. The dock's width and its records both use this
    // count, so they agree.
    return std::clamp(game.rules.shipCount[static_cast<std::size_t>(type)], 0, MAX_SHIPS_OF_TYPE);
}

Point fleetCellOrigin(const BoardGeometry& g, const ShipPlacement& p) {
    return g.cellOrigin(BoardSide::Fleet, p.column, p.row);
}

}  // namespace

// Entry k always describes record k, unused ones (type -1) included; putShipsAtOwnPlacements
// relies on that index.
void noteOwnPlacements(Table& table) {
    const BoardGeometry g = table.geometry();
    for (int k = 0; k < MAX_SHIPS; ++k) {
        const ShipRecord& rec = table.record(k);
        const CellPos cell = g.snapToFleetCell(rec.posX, rec.posY);
        table.game.ownPlacements[static_cast<std::size_t>(k)] = {rec.type, rec.orientation,
                                                                 cell.col, cell.row};
    }
}

DockLayout dockLayout(const Table& table, const DockInputs& inputs) {
    const Game& game = table.game;
    const BoardGeometry g = table.geometry();
    const int c = g.cellSize;
    // The 10 after each ship is the gap layoutDockRecords leaves, so both must change together; a
    // Destroyer's 2 * (c + 5) is the same 2c + 10.
    const int width = std::max(
        {countOf(game, Battleship) * (4 * c + 10), countOf(game, Cruiser) * (3 * c + 10),
         3 * inputs.cxDlgFrame + 2 * countOf(game, Destroyer) * (c + 5) + 5 * g.labelWidth});
    return {width, std::min(g.fleetLeft(), inputs.mainWidth - width),
            g.boardBottom() + 2 * g.cyFrame};
}

void layoutDockRecords(Table& table, const DockInputs& inputs) {
    Game& game = table.game;
    for (int i = 0; i < MAX_SHIPS; ++i) {
        // Unused records keep their old positions; the type -1 is what makes the other functions
        // skip them.
        table.record(i).type = -1;
        table.record(i).orientation = HORIZONTAL;
    }
    const DockLayout dock = dockLayout(table, inputs);
    int next = 0;
    for (int type = Battleship; type <= Destroyer; ++type) {
        for (int i = 0; i < countOf(game, type); ++i) {
            ShipRecord& ship = table.record(next++);
            ship.type = type;
            ship.attackPower = game.rules.attackPower[static_cast<std::size_t>(type)];
            // The extent depends on the orientation, which the loop above has already made flat.
            const Size size = spriteExtent(ship, table.metrics.cellSize);
            ship.posX = ship.homeX = dock.left + i * (size.width + 10);
            ship.posY = ship.homeY = dock.top + type * size.height;
        }
    }
    noteOwnPlacements(table);
    game.myFleet.fill(NO_SHIP);
    game.foeFleet.fill(NO_SHIP);
    game.myShots.fill(NOT_FIRED);
    game.foeShots.fill(NOT_FIRED);
}

int shipAt(const Table& table, int x, int y) {
    for (int i = 0; i < MAX_SHIPS; ++i) {
        const ShipRecord& ship = table.record(i);
        if (!isShipType(ship.type)) {
            continue;
        }
        const Size size = spriteExtent(ship, table.metrics.cellSize);
        // A sprite at x 100 and 80 wide is hit from 101 to 179. Where sprites overlap, the lowest
        // record wins.
        if (ship.posX < x && x < ship.posX + size.width && ship.posY < y &&
            y < ship.posY + size.height) {
            return i;
        }
    }
    return -1;
}

void pickUpShip(Table& table, int index) {
    const ShipRecord& ship = table.record(index);
    const BoardGeometry g = table.geometry();
    // The cells come from the ship's present position, so this must run before the drag moves or
    // turns it.
    const CellPos cell = g.cellAt(BoardSide::Fleet, ship.posX, ship.posY);
    if (!isShipType(ship.type) || !g.onBoard(cell)) {
        return;
    }
    for (int i = 0; i < lengthOf(ship); ++i) {
        const CellPos c = shipCell(ship, cell, i);
        // A ship that was dropped lies wholly on the board; a sprite left hanging over the
        // edge by other means must still not write outside the grid.
        if (Grid::inGrid(c.col, c.row)) {
            table.game.myFleet.at(c.col, c.row) = NO_SHIP;
        }
    }
}

int turnTest(const BoardGeometry& g, Point last, Point cur, bool heldVertical) {
    const int left = g.fleetLeft();
    const int bottom = g.boardBottom();
    const bool besideBoard = g.radarTop() < cur.y && cur.y <= bottom;
    // Only the step that crosses the edge counts, and a point on the edge is already inside: with
    // the edge at 300, 298 to 303 turns the ship, 303 to 306 does not.
    if (last.x < left && left <= cur.x && besideBoard) {
        return TURN_VERTICAL;
    }
    if (cur.x < left && left <= last.x && besideBoard) {
        return TURN_HORIZONTAL;
    }
    const bool crossedBottom =
        (last.y < bottom && bottom <= cur.y) || (cur.y < bottom && bottom <= last.y);
    if (heldVertical && left < cur.x && cur.x <= g.fleetRight() && crossedBottom) {
        return TURN_HORIZONTAL;
    }
    return TURN_NONE;
}

bool turnChangesShip(const ShipRecord& ship, int direction) {
    return (direction == TURN_VERTICAL && !isVertical(ship)) ||
           (direction == TURN_HORIZONTAL && isVertical(ship));
}

void turnRecord(ShipRecord& ship, int direction, Point pointer, Point grab, int cellSize) {
    if (!turnChangesShip(ship, direction)) {
        return;
    }
    if (direction == TURN_VERTICAL) {
        ship.orientation = VERTICAL;
        // A clockwise quarter turn: with cells of 20, the pointer at (200, 100) and a grab of (50,
        // 5), the corner goes to (185, 50), so the pointer is 15 across and 50 down the upright
        // sprite.
        ship.posX = pointer.x + grab.y - cellSize;
        ship.posY = pointer.y - grab.x;
    } else {
        ship.orientation = HORIZONTAL;
        ship.posX = pointer.x - grab.x;
        ship.posY = pointer.y - grab.y;
    }
}

DropTarget dropTarget(const Table& table, const ShipRecord& ship) {
    const BoardGeometry g = table.geometry();
    DropTarget t;
    t.cell = g.snapToFleetCell(ship.posX, ship.posY);
    t.place = {g.fleetLeft() + t.cell.col * g.cellSize, g.radarTop() + t.cell.row * g.cellSize};
    if (!isShipType(ship.type)) {
        return t;
    }
    const Size size = spriteExtent(ship, g.cellSize);
    const int span = g.boardSize * g.cellSize;
    // The far limits keep the whole sprite on the board: a span of 200 and a sprite 80 wide allow
    // a left offset of at most 120.
    t.fits = t.place.x >= g.fleetLeft() && t.place.y >= g.radarTop() &&
             t.place.x <= g.fleetLeft() + span - size.width &&
             t.place.y <= g.radarTop() + span - size.height;
    // The ship's own cells must have been cleared by pickUpShip, or it would collide with itself.
    // The loop ends at the first taken cell.
    for (int i = 0; t.fits && i < lengthOf(ship); ++i) {
        const CellPos c = shipCell(ship, t.cell, i);
        t.fits = Grid::inGrid(c.col, c.row) && table.game.myFleet.at(c.col, c.row) == NO_SHIP;
    }
    return t;
}

// Overwrites whatever the cells hold, so the caller settles beforehand that the place is free. The
// grid stores the type, not the record's index, so ships of one type look alike in it.
void occupyCells(Table& table, const ShipRecord& ship, CellPos cell) {
    for (int i = 0; i < lengthOf(ship); ++i) {
        const CellPos c = shipCell(ship, cell, i);
        if (Grid::inGrid(c.col, c.row)) {
            table.game.myFleet.at(c.col, c.row) = ship.type;
        }
    }
}

bool placementComplete(const Table& table) {
    for (int i = 0; i < MAX_SHIPS; ++i) {
        const ShipRecord& ship = table.record(i);
        // Both coordinates must match: a ship straight above its home shares posX and still counts
        // as placed.
        if (ship.type != -1 && ship.posX == ship.homeX && ship.posY == ship.homeY) {
            return false;
        }
    }
    return true;
}

void putShipsAtOwnPlacements(Table& table) {
    const BoardGeometry g = table.geometry();
    for (int k = 0; k < MAX_SHIPS; ++k) {
        const ShipPlacement& p = table.game.ownPlacements[static_cast<std::size_t>(k)];
        ShipRecord& rec = table.record(k);
        // A record whose type differs from the noted one stays where it is. For the others only
        // position and orientation change; the home stays, and myFleet is not written.
        if (!isShipType(p.type) || rec.type != p.type) {
            continue;
        }
        rec.orientation = p.orientation;
        const Point at = fleetCellOrigin(g, p);
        rec.posX = at.x;
        rec.posY = at.y;
    }
}

}  // namespace vomakl
