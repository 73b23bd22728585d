#pragma once
// The computer's volley of the current round, written into foeShots.

#include "game/state.h"

namespace vomakl {

// Chooses the computer's volley of round R = currentRound: foeVolleySize shots, each
// written into foeShots as R. In test mode, round 1 writes the fixed script instead (and
// moves the first three computer ships to the top rows), after which no board cell is
// free. From round 2 on, pattern passes close gaps, extend pairs and spread around earlier
// shots; the rest goes out by knight walk (targetingStyle 1) or random scatter. Every draw
// of rand15 comes in a fixed order, so a seeded game always plays the same volleys. It
// never fires twice at a cell nor off the board.
void chooseComputerVolley(Game& game);

// Places the shots still due when the main methods ran out of tries: isolated interior
// cells, then any free cell, then a sweep in one of four orders. Shots beyond the free
// cells are dropped.
void fallbackTargeting(Game& game, int& shotsDue);

// Fires at (c, r) for the current round if the cell is on the board, free and a shot is
// still due. Returns true when it fired.
bool fireAt(Game& game, int c, int r, int& shotsDue);

// One draw each: rand15 % 100 + (10 x R) / K, and rand15 % 100 + R + (40 x R) / K.
int fillRoll(Game& game);
int spreadRoll(Game& game);

}  // namespace vomakl
