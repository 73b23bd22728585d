#include "net/exchange.h"
#include "net/match.h"

namespace vomakl {

void takePeerVolley(Game& game, NetSession& s, RoundScreen& screen) {
    readVolleyFile(game, s, s.peerRole);  // a failure leaves foeShots as it was
    resolveVolley(game, screen);
    s.volleyWaitNoticeArmed = true;
}

}  // namespace vomakl
