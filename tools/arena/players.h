#pragma once
// The arena's two attackers beyond the game's computers.

#include "game/state.h"

namespace vomakl {

// The likeliest cells of the deduction, nothing else: volleySize - marksPlaced of them.
void aimGreedy(Game& game);

// The same, with the agreeing fleets drawn and each weighed by how likely the game's own
// placement routine is to lay it out: in one of ten fleets every ship across, in one of ten
// every ship down, else each ship's way drawn alone; a start drawn past the last one that
// keeps the ship on the board is moved to it, so the ships along the far edges are the
// likeliest. (The routine's redraws after a collision are left out of the weight.)
void aimRoutine(Game& game);

}  // namespace vomakl
