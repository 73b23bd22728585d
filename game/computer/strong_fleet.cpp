/*
 * Takes one layout from uniformFleet, with no cell barred, and writes it as type marks into
 * foeFleet and as records into foePlacements; when there is none, fallbackPlacement does the work.
 */
#include "game/computer/strong_fleet.h"

#include "game/computer/placement.h"
#include "game/computer/uniform_fleet.h"
#include "game/ships.h"

namespace vomakl {

void placeStrongFleet(Game& game, Notices& notices) {
    // Each word taken moves game.rand on by five draws.
    const auto fleet = uniformFleet(game.rules, TakenCells{}, wordsFrom(game.rand));
    if (!fleet) {
        fallbackPlacement(game, notices);
        return;
    }
    for (std::size_t s = 0; s < fleet->size() && s < MAX_SHIPS; ++s) {
        const ShipPlacement& p = (*fleet)[s];
        forEachShipCell(p.type, p.orientation, p.column, p.row,
                        [&](int x, int y) { game.foeFleet.at(x, y) = p.type; });
        game.foePlacements[s] = p;
    }
}

}  // namespace vomakl
