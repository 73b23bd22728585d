#pragma once
// The computer's fleet: random placement with a collision budget and a fixed fallback.

#include "game/notices.h"
#include "game/state.h"

namespace vomakl {

// Match start, computer mode: draws targetingStyle (% 7) then placementStyle (% 10).
void drawComputerStyles(Game& game);

// Places the computer's fleet into foeFleet and foePlacements. Failures of the fallback go
// to notices.showCaution.
void placeComputerFleet(Game& game, Notices& notices);
void fallbackPlacement(Game& game, Notices& notices);

}  // namespace vomakl
