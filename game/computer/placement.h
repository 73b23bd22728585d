#pragma once
// The computer's fleet: random placement with a collision budget and a fixed fallback.

#include "game/notices.h"
#include "game/state.h"

namespace vomakl {

// Match start, computer mode: draws targetingStyle (% 7) then placementStyle (% 10).
void drawComputerStyles(Game& game);

// Places the computer's fleet into foeFleet and foePlacements, at random under
// placementStyle (1 all HORIZONTAL, 2 all VERTICAL, else drawn per attempt). Expects the
// grids at -1 and the placements emptied. Every occupied cell an attempt meets costs one of
// 10000; when the budget is spent, fallbackPlacement lays the fleet out instead.
void placeComputerFleet(Game& game, Notices& notices);

// The whole fleet in corner pairs down the diagonal. Each ship that runs beyond the board
// is reported once through notices.showCaution; the placement goes on.
void fallbackPlacement(Game& game, Notices& notices);

// The caution text of a ship the fallback could not keep on the board (CP932).
const std::string& placementFailureText();

}  // namespace vomakl
