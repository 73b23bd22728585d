#pragma once
// Volley sizes: the fire power left in each side's fleet.

#include "game/state.h"

namespace vomakl {

// Match start: both sizes := the sum of the attack powers of the used own records 0..8.
void initialVolleySizes(Game& game);

// Start of every round: volleySize and foeVolleySize from the fleets and the damage rule.
void computeVolleySizes(Game& game);

}  // namespace vomakl
