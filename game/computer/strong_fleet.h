#pragma once
// The stronger computer's fleet: laid out uniformly among the legal layouts, so that no
// attacker reads more from where its ships lie than from the rules alone.

#include "game/notices.h"
#include "game/state.h"

namespace vomakl {

// As placeComputerFleet (into foeFleet and foePlacements, which it expects at -1 and
// emptied), but uniform. Draws from game.rand. Rules no layout fits get the game's own
// fallback layout, with its caution.
void placeStrongFleet(Game& game, Notices& notices);

}  // namespace vomakl
