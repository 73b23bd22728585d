#include "game/state.h"

namespace vomakl {

void resetMatchState(Game& game) {
    for (auto& table : game.roundHits) {
        table.fill(0);
    }
    game.myVolleyHit.fill(0);
    game.foeVolleyHit.fill(0);
    for (auto& p : game.foePlacements) {
        p.type = -1;
    }
    for (auto& p : game.ownPlacements) {
        p.type = -1;
    }
    game.myFleet.fill(-1);
    game.foeFleet.fill(-1);
    game.myShots.fill(-1);
    game.foeShots.fill(-1);
    game.currentRound = 0;
    game.marksPlaced = 0;
}

}  // namespace vomakl
