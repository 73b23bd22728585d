#pragma once
// Taking the peer's volley: its file is locked before its flag is marked taken, so that for
// two players of this game a flag taken and a file not locked means the file has been read;
// message 1029 then reads it and lets it go (PeerOpponent::takeVolley), and the round is
// resolved.

#include "game/state.h"
#include "net/session.h"

namespace vomakl {

// The poll has found the peer's volley flag FLAG_READY: the peer's volley file opened and
// locked (kept in the session until it is read), then FLAG_TAKEN written. A file that
// cannot be had is looked for again by the read, which reports it.
void markPeerVolleyTaken(NetSession& session);

}  // namespace vomakl
