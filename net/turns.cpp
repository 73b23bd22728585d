/*
 * Marks the peer's volley taken, first holding its file when lockBeforeTaking is set.
 */
#include "net/turns.h"

#include "net/exchange.h"

namespace vomakl {

void markPeerVolleyTaken(NetSession& s) {
    if (s.lockBeforeTaking) {
        s.peerVolleyFile = holdVolleyFile(s, s.peerRole);
    }
    s.slots.writeSlot(volleySlot(s.peerRole), FLAG_TAKEN);
}

}  // namespace vomakl
