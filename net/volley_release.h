#pragma once
// When an own volley file may be written again. A second FLAG_READY on a flag the peer has
// not taken would be lost, so a volley fired before then is held; it goes out at the first
// tick that finds the flag taken and the file free: no reader holds it open or locked (a
// reader of this game locks it before it marks the flag, so then it has been read), and a
// peer that is not known to lock has had UNLOCKED_READER_MS since the flag was found taken.

#include "game/state.h"
#include "net/session.h"

namespace vomakl {

// Volley confirmed in a network match: PHASE_WAIT_VOLLEY (the caller hides the fire
// button), then the own volley file and the own volley flag, at once when the peer has
// taken and read the previous volley, else on a later poll. Outside PHASE_AIMING nothing is
// sent and the result is false.
bool sendVolley(Game& game, NetSession& session);
// Writes a held volley's file and flag once the peer has taken and read the previous one;
// true when it did. A file the peer still holds (locked, or open on a share that keeps it
// to its opener) is tried again at the next call, unreported. networkPoll calls it on every
// tick.
bool releaseHeldVolley(const Game& game, NetSession& session);
// Whether the own last volley still waits for the peer to take it. While it does, this
// reads the own volley flag, and notes the tick that first finds it taken and whether the
// peer then shows itself as a player of this game.
bool ownVolleyUntaken(NetSession& session);

}  // namespace vomakl
