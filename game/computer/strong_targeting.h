#pragma once
// A stronger computer for the player's side of a Game: every volley goes where the
// deduction from the hits and volleys seen so far puts the enemy's ships.

#include "game/deduction/deduction.h"
#include "game/deduction/observation.h"
#include "game/state.h"

namespace vomakl {

class StrongTargeting {
  public:
    // Marks this round's volley in myShots: volleySize - marksPlaced cells, the ones most
    // likely to hold a ship first. Call once per round after startRound: it also notes the
    // enemy's volley size of the round, which the next deductions use. Draws from game.rand.
    void aim(Game& game);

    // The deduction the last volley was chosen by.
    const Deduction& lastDeduction() const { return last_; }

  private:
    VolleyLog log_;
    Deduction last_;
};

}  // namespace vomakl
