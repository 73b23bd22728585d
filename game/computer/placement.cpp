/*
 * The fleet is laid out by trial: a ship draws an orientation and a start, and is either written
 * to the grid and the placement list or drawn again. One budget shared by the whole fleet bounds
 * the retries, and once it is spent a fixed layout replaces whatever was placed. The draws come
 * from game.rand, so changing their order or number changes the fleet a given generator state
 * yields.
 */
#include "game/computer/placement.h"

#include "game/ships.h"
#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

namespace {

constexpr int COLLISION_BUDGET = 10000;

}  // namespace

const std::string& placementFailureText() {
    return "コンピュータは艦船の配置に失敗しました。\nルールを見直してください"_sj;
}

void drawComputerStyles(Game& game) {
    game.targetingStyle = game.rand.next() % 7;
    game.placementStyle = game.rand.next() % 10;
}

void placeComputerFleet(Game& game, Notices& notices) {
    const int n = game.boardSize();
    int budget = COLLISION_BUDGET;
    // Runs on across the types, so foePlacements is filled in type order without gaps.
    std::size_t s = 0;
    for (int t = 0; t < SHIP_TYPES && budget > 0; ++t) {
        const int length = shipLength[static_cast<std::size_t>(t)];
        for (int i = 0; i < shipsOfType(game.rules, t) && budget > 0; ++i) {
            while (budget > 0) {
                int orientation = HORIZONTAL;
                if (game.placementStyle == 1) {
                    orientation = HORIZONTAL;
                } else if (game.placementStyle == 2) {
                    orientation = VERTICAL;
                } else {
                    // Styles 1 and 2 skip this draw, so their attempts use two random numbers
                    // instead of three.
                    orientation = game.rand.next() % 2;
                }
                // Clamping the start keeps the ship on the board, and makes the last
                // possible start more likely than the others.
                int c = game.rand.next() % n;
                // With n = 10 and length 4, the draws 6 to 9 all end at column 6. The board must
                // be at least as long as the ship, or the start would turn negative.
                if (orientation == HORIZONTAL && c > n - length) {
                    c = n - length;
                }
                int r = game.rand.next() % n;
                if (orientation == VERTICAL && r > n - length) {
                    r = n - length;
                }
                // Free cells hold -1 and ship cells their type, 0 or more, hence the test for >=
                // 0.
                int occupied = 0;
                forEachShipCell(t, orientation, c, r, [&](int x, int y) {
                    occupied += game.foeFleet.at(x, y) >= 0 ? 1 : 0;
                });
                if (occupied > 0) {
                    budget -= occupied;
                    continue;
                }
                // Grid and list are written only once the whole ship is known to fit, so a
                // rejected attempt leaves nothing to undo.
                forEachShipCell(t, orientation, c, r,
                                [&](int x, int y) { game.foeFleet.at(x, y) = t; });
                game.foePlacements[s++] = {t, orientation, c, r};
                break;
            }
        }
    }
    // The last charge can overshoot: 2 left and 3 occupied cells give -1. A fleet placed in full
    // always leaves at least 1.
    if (budget < 1) {
        fallbackPlacement(game, notices);
    }
}

void fallbackPlacement(Game& game, Notices& notices) {
    const int n = game.boardSize();
    // Ships from the failed random attempt must go first. Their foePlacements entries need no
    // clearing, as the loop below overwrites them by the same index.
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            game.foeFleet.at(c, r) = -1;
        }
    }
    int s = 0;
    for (int t = 0; t < SHIP_TYPES; ++t) {
        const int length = shipLength[static_cast<std::size_t>(t)];
        for (int i = 0; i < shipsOfType(game.rules, t); ++i, ++s) {
            const int d = s / 2;
            // Pair d takes row d from column d rightwards and column d from row d + 1 downwards,
            // so no two ships share a cell. Ships 2 and 3, for instance, start at (1, 1) and (1,
            // 2).
            const ShipPlacement p = s % 2 == 0 ? ShipPlacement{t, HORIZONTAL, d, d}
                                               : ShipPlacement{t, VERTICAL, d, d + 1};
            // At most nine ships, so no cell lies beyond column or row 7: all stay inside
            // the 10 x 10 grid, though on a small board some lie beyond the board.
            forEachShipCell(t, p.orientation, p.column, p.row, [&](int x, int y) {
                if (Grid::inGrid(x, y)) {
                    game.foeFleet.at(x, y) = t;
                }
            });
            game.foePlacements[static_cast<std::size_t>(s)] = p;
            const int lastCell = (p.orientation == HORIZONTAL ? p.column : p.row) + length;
            if (lastCell > n) {
                notices.showCaution(placementFailureText());
            }
        }
    }
}

}  // namespace vomakl
