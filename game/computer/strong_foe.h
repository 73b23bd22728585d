#pragma once
// The stronger computer as the opponent of a match against the computer: it fires into
// foeShots from what it has seen in the opponent's seat, its own shots, the hits per type
// each of its volleys made and the player's shots that have landed, never the player's ships
// nor the player's fire power.

#include "game/computer/strong_targeting.h"
#include "game/state.h"

namespace vomakl {

class StrongFoe {
  public:
    // Writes the computer's volley of round currentRound into foeShots (foeVolleySize
    // shots at most, free cells only), then keeps the hits per type the round will report
    // to it, read from myFleet before the resolution marks it. Draws from game.rand.
    void chooseVolley(Game& game);

    // Keeps the hits per type of a volley already in foeShots for round currentRound
    // (chosen by the game's own computer), so that it can take over in a later round. Reads
    // myFleet before the resolution; draws nothing.
    void noteVolley(const Game& game);

  private:
    void start(const Game& game);

    Game seat_;  // the computer's side: its shots in myShots, its hits in roundHits
    StrongTargeting aim_;
    bool started_ = false;
};

}  // namespace vomakl
