#pragma once
// Placing the fleet and aiming from the keyboard: a cursor cell on the board in use, and a
// ship held at it. The ship is handled as a dragged one is (the same records, cells, drop and
// glide), only it moves cell by cell and never leaves the board. Plain logic; the board view
// draws the cursor.

#include "board/colours.h"
#include "board/drag.h"
#include "board/table.h"
#include "geometry/geometry.h"

namespace vomakl {

struct KeyCursor {
    bool shown = false;   // appears at the first key, hides when the mouse is used
    CellPos fleet{0, 0};  // during the placement
    CellPos radar{0, 0};  // while aiming
};

// The board the cursor stands on in a phase: the fleet board during the placement, the radar
// board from the placement's confirmation until the match is decided; none otherwise.
bool cursorBoard(GamePhase phase, BoardSide& side);

// The cursor moved one cell, unless that leaves the board: false then, and nothing moves.
bool stepCursor(const BoardGeometry& g, CellPos& cursor, int dCol, int dRow);

// The index of the own ship that stands on the fleet board over the cell, or -1.
int placedShipAt(const Table& table, CellPos cell);

// Space with no ship held: the next ship of the dock in dock order, laid flat from the cursor
// (shifted left as far as it must be to lie on the board), is held at the cursor; once the
// dock is empty, the placed ship under the cursor is taken up where it lies. False when there
// is none.
bool takeShipByKeys(Table& table, DragState& drag, SpriteScreen& screen, CellPos cursor);

// An arrow with a ship held by keys: the ship and the cursor move one cell, unless the ship
// would leave the board (false, nothing moves).
bool moveHeldShipByKeys(Table& table, DragState& drag, SpriteScreen& screen, CellPos& cursor,
                        int dCol, int dRow);

// R with a ship held by keys: a quarter turn about the cursor's cell, which stays on the
// ship; a ship that would stick out is pushed back onto the board along its length.
void turnHeldShipByKeys(Table& table, DragState& drag, SpriteScreen& screen, CellPos cursor);

// Esc with a ship held by keys: it lies flat and glides home, into the dock.
void putBackHeldShip(Table& table, DragState& drag, SpriteScreen& screen, int returnSpeed);

// The colour of the cursor's frame on a board of this colour: black or white, whichever
// stands out more (by the contrast of their luminances).
Rgb cursorColour(Rgb board);

}  // namespace vomakl
