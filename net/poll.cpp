#include "net/poll.h"

#include <limits>

#include "net/exchange.h"
#include "net/turns.h"
#include "net/volley_release.h"

namespace vomakl {

void networkPoll(Game& game, NetSession& s, NetScreen& screen) {
    if (game.phase == PHASE_WAIT_FLEET) {
        if (s.slots.readSlot(fleetSlot(s.peerRole)) == FLAG_READY) {
            s.slots.writeSlot(fleetSlot(s.peerRole), FLAG_TAKEN);
            readFleetFile(game, s, s.peerRole);
            enterPhase(game, PHASE_AIMING);
            screen.hideBalloon();
        } else if (s.fleetWaitNoticeArmed) {
            s.fleetWaitNoticeArmed = false;
            screen.postFleetWaitNotice();
        }
    } else if (game.phase == PHASE_AIMING) {
        // While the player aims, the own last volley is seen taken, so that a volley fired
        // after a while goes out at once.
        ownVolleyUntaken(s);
    } else if (game.phase == PHASE_WAIT_VOLLEY) {
        releaseHeldVolley(game, s);
        // Ours goes out first: taking the peer's now would end the round, or the match, with
        // ours still unsent and the peer waiting for it for ever.
        const bool oursOut = !s.volleyHeld;
        if (oursOut && s.slots.readSlot(volleySlot(s.peerRole)) == FLAG_READY) {
            markPeerVolleyTaken(s);
            screen.postPeerVolley();
        } else if (oursOut && s.volleyWaitNoticeArmed) {
            s.volleyWaitNoticeArmed = false;
            screen.postVolleyWaitNotice();
        }
    }

    // The phase as the fleet step may just have set it.
    if (!matchEntered(game.phase)) {
        return;
    }
    if (s.slots.readSlot(messageSlot(s.peerRole)) != SLOT_EMPTY) {
        s.quietTicks = 0;
        readMessageFile(s, s.peerRole);  // a failed read shows the old text
        screen.showReceivedMessage(takeReceivedMessage(s));
        s.slots.writeSlot(messageSlot(s.peerRole), SLOT_EMPTY);
    } else if (s.quietTicks < std::numeric_limits<int>::max()) {
        ++s.quietTicks;
    }
    if (screen.balloonShowsMessage() && s.quietTicks >= QUIET_TICKS_BEFORE_NOTICE) {
        if (game.phase == PHASE_WAIT_FLEET) {
            s.fleetWaitNoticeArmed = true;
        } else if (game.phase == PHASE_WAIT_VOLLEY) {
            s.volleyWaitNoticeArmed = true;
        }
    }
}

}  // namespace vomakl
