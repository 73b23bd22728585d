// When the own volley file may be written again. The reader marks the flag taken and only
// then opens the file, so a flag found taken does not yet mean the file has been read: the
// next round's file waits until the reader has had its settling time and has let go of the
// file.

#include "net/exchange.h"
#include "net/match.h"

namespace vomakl {

namespace {

bool settled(const NetSession& s) {
    if (!s.volleyTakenSeenAt) {
        return true;  // no volley of ours is out yet
    }
    const std::uint32_t since = s.tickCount() - *s.volleyTakenSeenAt;  // wraps like the clock
    return since >= static_cast<std::uint32_t>(s.volleySettleMs < 0 ? 0 : s.volleySettleMs);
}

}  // namespace

bool ownVolleyUntaken(NetSession& s) {
    if (!s.volleyAwaitingTake) {
        return false;
    }
    if (s.slots.readSlot(volleySlot(s.ownRole)) == FLAG_READY) {
        return true;
    }
    s.volleyAwaitingTake = false;
    s.volleyTakenSeenAt = s.tickCount();
    return false;
}

bool sendVolley(Game& game, NetSession& s) {
    if (!enterPhase(game, PHASE_WAIT_VOLLEY)) {
        return false;
    }
    s.volleyHeld = true;
    releaseHeldVolley(game, s);
    return true;
}

bool releaseHeldVolley(const Game& game, NetSession& s) {
    if (!s.volleyHeld || ownVolleyUntaken(s) || !settled(s)) {
        return false;
    }
    // The marks cannot change while the volley waits, so the file is written only now: the
    // peer never finds this round's shots in the file before it is told of them.
    if (tryWriteVolleyFile(game, s, s.ownRole) == WriteOutcome::Busy) {
        return false;  // the peer is still reading the last one
    }
    // A failed write has been reported; the flag goes out all the same.
    s.slots.writeSlot(volleySlot(s.ownRole), FLAG_READY);
    s.volleyHeld = false;
    s.volleyAwaitingTake = true;
    return true;
}

}  // namespace vomakl
