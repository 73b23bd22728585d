#pragma once
// A stronger computer for the player's side of a Game: every volley goes where the
// deduction from the hits and volleys told so far puts the enemy's ships.

#include "game/deduction/deduction.h"
#include "game/deduction/observation.h"
#include "game/state.h"

namespace vomakl {

class StrongTargeting {
  public:
    // Marks this round's volley in myShots: volleySize - marksPlaced cells, chosen for the
    // fire power they take from the enemy, from what the player has been told (observe: the hits per type and the enemy's shots that
    // landed, never foeVolleySize). Call once per round after startRound. Draws from
    // game.rand.
    void aim(Game& game);

    // The deduction the last volley was chosen by.
    const Deduction& lastDeduction() const { return last_; }

  private:
    Deduction last_;
};

}  // namespace vomakl
