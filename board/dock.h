#pragma once
// The dock below the boards and the rules of placing a ship on the fleet board: where the
// ships wait, which ship a press grabs, when a dragged ship turns, where a dropped ship
// lands and whether it fits. Plain logic; the screen side is in drag.h and sprites.h.

#include <limits>

#include "geometry/geometry.h"
#include "board/sheet.h"
#include "board/table.h"
#include "game/state.h"

namespace vomakl {

// The window metrics the dock depends on, fixed at start-up.
struct DockInputs {
    int cxDlgFrame = 3;  // the dialog frame width of the system metrics
    int mainWidth = 0;   // the main window's outer width
};

// A player without a window lays its dock out as if its window were wide enough for the
// dock to stand under the fleet board.
inline constexpr DockInputs HEADLESS_DOCK{3, std::numeric_limits<int>::max() / 2};

struct DockLayout {
    int width = 0;  // W
    int left = 0;   // dockLeft
    int top = 0;    // dockTop
    bool operator==(const DockLayout&) const = default;
};

// W is the widest of the three rows, the Destroyer row with room for the fire button;
// the dock stands under the fleet board unless the window is too narrow for it.
DockLayout dockLayout(const Table& table, const DockInputs& inputs);

// The records of the own fleet at their home positions (Battleships, Cruisers, Destroyers
// from record 0 upwards, one dock row each), noted as the own placements, and all four
// grids cleared. Draws and captures nothing.
void layoutDockRecords(Table& table, const DockInputs& inputs);

// The first own ship whose sprite holds the point strictly inside (its left column and top
// row do not count), or -1.
int shipAt(const Table& table, int x, int y);

// Clears the cells of myFleet under a ship that stands on the fleet board; a ship in the
// dock lies below the board and clears nothing.
void pickUpShip(Table& table, int index);

// The turn test of a drag step from last to cur; the first rule that matches decides.
inline constexpr int TURN_NONE = 0;
inline constexpr int TURN_VERTICAL = 1;    // entered the fleet board across its left edge
inline constexpr int TURN_HORIZONTAL = 2;  // left it across the left edge, or a vertical
                                           // ship crossed the bottom edge
int turnTest(const BoardGeometry& g, Point last, Point cur, bool heldVertical);

// Whether a turn in this direction changes the ship at all.
bool turnChangesShip(const ShipRecord& ship, int direction);

// The ship turned about the pointer: upright with its grab point kept under the pointer,
// or flat again where the flat ship lay relative to the pointer at the grab.
void turnRecord(ShipRecord& ship, int direction, Point pointer, Point grab, int cellSize);

struct DropTarget {
    CellPos cell;    // the snapped cell of the sprite's top-left corner
    Point place;     // that cell's top-left corner
    bool fits = false;
};

// Where a ship lands if dropped now, and whether it fits: wholly on the board, and every
// cell it covers free in myFleet.
DropTarget dropTarget(const Table& table, const ShipRecord& ship);

// Writes the ship's type into the cells it covers from its top-left cell.
void occupyCells(Table& table, const ShipRecord& ship, CellPos cell);

// True when every own ship stands away from its home position. A drop either leaves a ship
// on the board or returns it exactly home, so this means the whole fleet is placed.
bool placementComplete(const Table& table);

// The own ships where ownPlacements puts them (a computer placed them): each used record on
// its cell of the fleet board, in its orientation.
void putShipsAtOwnPlacements(Table& table);

}  // namespace vomakl
