/*
 * Computes pixel rectangles in the ship sheet from a type, marker or round and the cell size, and
 * picks the marker column from the volley results.
 */
#include "board/sheet.h"

namespace vomakl {

Size spriteExtent(const ShipRecord& ship, int cellSize) {
    // The type is checked before it indexes shipLength, so an entry without a ship gets an empty
    // size.
    if (!isShipType(ship.type)) {
        return {};
    }
    const int length = shipLength[static_cast<std::size_t>(ship.type)] * cellSize;
    return isVertical(ship) ? Size{cellSize, length} : Size{length, cellSize};
}

WindowRect shipSource(int type, int orientation, int cellSize) {
    if (!isShipType(type)) {
        return {};
    }
    const int length = shipLength[static_cast<std::size_t>(type)] * cellSize;
    if (orientation != HORIZONTAL) {
        // Upright type 1 at cell size 40 starts at x = 200, y = 0.
        return {(4 + type) * cellSize, 0, cellSize, length};
    }
    return {0, type * cellSize, length, cellSize};
}

WindowRect markerSource(int marker, int cellSize) {
    return {marker * cellSize, 3 * cellSize, cellSize, cellSize};
}

WindowRect roundNumberSource(int round, int cellSize) {
    // Round 10 ends row 4 in column 9; round 11 starts row 5 in column 0.
    return {((round - 1) % 10) * cellSize, (4 + (round - 1) / 10) * cellSize, cellSize, cellSize};
}

int markerColumn(const Game& game, BoardSide side, int round) {
    const auto r = static_cast<std::size_t>(round);
    if (side == BoardSide::Radar) {
        // The range test must stay first, as it guards the array index.
        const bool hit = isMarkedRound(round) && game.myVolleyHit[r] != 0;
        return hit ? MARKER_OWN_HIT : MARKER_OWN_MISS;
    }
    const bool hit = isMarkedRound(round) && game.foeVolleyHit[r] != 0;
    return hit ? MARKER_FOE_HIT : MARKER_FOE_MISS;
}

}  // namespace vomakl
