/*
 * Clears one Game in place for a new match, leaving rules, volley sizes, matchResult, random state
 * and phase untouched.
 */
#include "game/state.h"

namespace vomakl {

void resetMatchState(Game& game) {
    for (auto& table : game.roundHits) {
        table.fill(0);
    }
    game.myVolleyHit.fill(0);
    game.foeVolleyHit.fill(0);
    for (auto& p : game.foePlacements) {
        // Type -1 fails isShipType, so forEachShipCell visits no cells for such an entry.
        p.type = -1;
    }
    for (auto& p : game.ownPlacements) {
        p.type = -1;
    }
    game.myFleet.fill(NO_SHIP);
    game.foeFleet.fill(NO_SHIP);
    game.myShots.fill(NOT_FIRED);
    game.foeShots.fill(NOT_FIRED);
    game.currentRound = 0;
    game.marksPlaced = 0;
}

}  // namespace vomakl
