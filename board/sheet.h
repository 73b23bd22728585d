#pragma once
// The ship sheet: where each ship, marker and round number lies, and the extent of a ship's
// sprite. Both sheets share one layout in cells of C x C pixels.

#include "geometry/geometry.h"
#include "board/table.h"
#include "game/ships.h"
#include "game/state.h"

namespace vomakl {

inline constexpr int SHEET_COLUMNS = 10;
inline constexpr int SHEET_ROWS = 7;

// Marker columns of sheet row 3.
inline constexpr int MARKER_OWN_MISS = 0;
inline constexpr int MARKER_FOE_MISS = 1;
inline constexpr int MARKER_OWN_HIT = 2;
inline constexpr int MARKER_FOE_HIT = 3;

// Only the three ship types (isShipType) have pictures; anything else in a record (a peer's
// bad fleet file, an empty entry) is never drawn.
constexpr bool isVertical(const ShipRecord& r) {
    return r.orientation != HORIZONTAL;
}

// Cells along the ship, for a record that holds one of the three types.
constexpr int lengthOf(const ShipRecord& r) {
    return shipLength[static_cast<std::size_t>(r.type)];
}

// Length x C along the ship's orientation, C across it; 0 x 0 for an entry with no ship.
Size spriteExtent(const ShipRecord& ship, int cellSize);

// The ship's picture in the sheet: horizontal ones in rows 0-2, vertical in columns 4-6.
WindowRect shipSource(int type, int orientation, int cellSize);

// Marker m (0 to 3) of sheet row 3.
WindowRect markerSource(int marker, int cellSize);

// Round r (1 to 30) at column (r - 1) mod 10, row 4 + (r - 1) div 10.
WindowRect roundNumberSource(int round, int cellSize);

// The marker a shot of the given round carries on the given board: the hit marker when
// that side's volley of the round hit a ship, else the miss marker.
int markerColumn(const Game& game, BoardSide side, int round);

// True for a round whose mark can be drawn: 1 to 30, the cells of the sheet.
constexpr bool isMarkedRound(int round) {
    return round >= 1 && round <= MAX_ROUNDS;
}

}  // namespace vomakl
