#pragma once
// The computer playing from the player's side of a Game, as a headless player does: its
// fleet laid out on the own fleet board, and the game's own targeting aimed at the enemy
// through the player's own shots.

#include "game/notices.h"
#include "game/state.h"

namespace vomakl {

// The placement of a computer player, once the set-up has laid out the dock (the own ships
// in type order) and the initial volleys: the computer's placement laid out on the fleet
// board (myFleet and ownPlacements), foeFleet and foePlacements left empty for the enemy's
// fleet. Draws the computer's styles and placement from game.rand. A ship the computer
// could not place keeps its entry as it was.
void placeOwnFleetAsComputer(Game& game, Notices& notices);

// The same with the stronger computer's fleet, laid out uniformly (placeStrongFleet).
void placeOwnFleetAsStrong(Game& game, Notices& notices);

// The game's own computer targeting for the player's side: it sees the player's earlier
// shots as the -2 cells it would have made on an own fleet board, keeps its own record of
// cells fired at, and draws from game.rand, in its own order.
class DefaultAim {
  public:
    // Takes the rules and the targeting style of game (after placeOwnFleetAsComputer).
    explicit DefaultAim(const Game& game);
    // Marks this round's volley in myShots (volleySize - marksPlaced cells at most).
    void aim(Game& game);

  private:
    Game view_;
};

}  // namespace vomakl
