#pragma once
// The other side of a match, as the match flow drives it: the computer of this program, or
// the peer who plays through the shared folder. Each is told the player's fleet and every
// volley, and asked for its own volley once it has one.

#include <string_view>

#include "game/state.h"

namespace vomakl {

class Opponent {
  public:
    virtual ~Opponent() = default;

    // Set-up, once the dock and the initial volley sizes are laid out: the computer places
    // its fleet into foeFleet and foePlacements; a peer's fleet arrives later.
    virtual void setUp(Game& game) = 0;
    // The placement is confirmed (ownPlacements and myFleet hold the fleet): the opponent is
    // told of it. The rounds begin at once against the computer (PHASE_AIMING); the peer is
    // sent the fleet and awaited (PHASE_WAIT_FLEET). False when the match stops here.
    virtual bool fleetConfirmed(Game& game) = 0;
    // The volley of the round is confirmed (myShots holds it): the opponent is told of it and
    // the run waits for the opponent's volley (PHASE_WAIT_VOLLEY). Its arrival is the host's
    // message: MSG_COMPUTER_VOLLEY or MSG_PEER_VOLLEY.
    virtual void volleyConfirmed(Game& game) = 0;
    // The opponent's volley of the round into foeShots, once it has arrived; the round is
    // resolved right after.
    virtual void takeVolley(Game& game) = 0;
    // A tick of the poll timer while a match runs.
    virtual void tick(Game& /*game*/) {}
    // Whether chat messages go to this opponent, and sending one (CP932).
    virtual bool chats() const { return false; }
    virtual void say(std::string_view /*cp932*/) {}
};

}  // namespace vomakl
