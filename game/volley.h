#pragma once
// Volley sizes: the fire power left in each side's fleet.

#include "game/state.h"

namespace vomakl {

// Match start: both sizes := the sum of the attack powers of the used own ships (the dock
// has laid out ownPlacements by type).
void initialVolleySizes(Game& game);

// Start of every round: volleySize and foeVolleySize from the fleets and the damage rule.
//
// Without the damage rule a ship adds its type's attack power while one of its cells is
// intact (0 or more): own ships are found from ownPlacements, the opponent's from
// foePlacements. A cell off the 10 x 10 grid counts as not intact, and an
// entry whose type is not a ship type adds nothing (both only come from a damaged or
// foreign fleet file).
//
// With the damage rule the intact cells of each type on the board are pooled and each
// type gives round(intact x power / length), halves up. A cell value above 2 (foreign)
// belongs to no type and adds nothing.
void computeVolleySizes(Game& game);

}  // namespace vomakl
