#include "net/turns.h"

#include "net/exchange.h"

namespace vomakl {

void markPeerVolleyTaken(NetSession& s) {
    if (s.lockBeforeTaking) {
        s.peerVolleyFile = holdVolleyFile(s, s.peerRole);
    }
    s.slots.writeSlot(volleySlot(s.peerRole), FLAG_TAKEN);
}

void takePeerVolley(Game& game, NetSession& s, RoundScreen& screen) {
    readVolleyFile(game, s, s.peerRole);  // a failure leaves foeShots as it was
    resolveVolley(game, screen);
    s.volleyWaitNoticeArmed = true;
}

}  // namespace vomakl
