#pragma once
// The cells a ship covers, from its placement on the grid.

#include "game/state.h"

namespace vomakl {

constexpr bool isShipType(int t) {
    return t >= 0 && t < SHIP_TYPES;
}

// How many ships of type t a side has, held to 0..3 so that a fleet never needs more than
// the nine entries of ownPlacements or foePlacements.
constexpr int shipsOfType(const RuleSet& rules, int t) {
    const int n = rules.shipCount[static_cast<std::size_t>(t)];
    return n < 0 ? 0 : n > MAX_SHIPS_OF_TYPE ? MAX_SHIPS_OF_TYPE : n;
}

// Calls f(c, r) for every cell of a ship of the given type from its first cell (c, r): to
// the right when HORIZONTAL, downwards for any other orientation. Nothing for a type that
// is not a ship type.
template <class F>
constexpr void forEachShipCell(int type, int orientation, int c, int r, F&& f) {
    if (!isShipType(type)) {
        return;
    }
    for (int k = 0; k < shipLength[static_cast<std::size_t>(type)]; ++k) {
        if (orientation == HORIZONTAL) {
            f(c + k, r);
        } else {
            f(c, r + k);
        }
    }
}

// True while at least one cell of the ship holds 0 or more. A cell that falls off the
// 10 x 10 grid (a damaged or foreign placement) is never read and counts as not intact.
inline bool shipAfloat(const Grid& grid, int type, int orientation, int c, int r) {
    bool afloat = false;
    forEachShipCell(type, orientation, c, r, [&](int x, int y) {
        if (Grid::inGrid(x, y) && grid.at(x, y) >= 0) {
            afloat = true;
        }
    });
    return afloat;
}

}  // namespace vomakl
