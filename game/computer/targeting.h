#pragma once
// The computer's volley of the current round, written into foeShots.

#include "game/state.h"

namespace vomakl {

void chooseComputerVolley(Game& game);
void fallbackTargeting(Game& game, int& shotsDue);

// Fires at (c, r) for the current round if the cell is on the board, free and a shot is
// still due. Returns true when it fired.
bool fireAt(Game& game, int c, int r, int& shotsDue);

}  // namespace vomakl
