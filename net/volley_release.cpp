#include "net/volley_release.h"

#include "net/exchange.h"

namespace vomakl {

namespace {

// Whether the peer has had its time to read the last volley it took.
bool readerDone(const NetSession& s) {
    if (!s.volleyTakenSeenAt || s.volleyTakenByThisGame) {
        return true;  // none out yet, or a reader that held the file from before its mark
    }
    const std::uint32_t since = s.tickCount() - *s.volleyTakenSeenAt;  // wraps like the clock
    return since >= static_cast<std::uint32_t>(s.unlockedReaderMs < 0 ? 0 : s.unlockedReaderMs);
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
    s.volleyTakenByThisGame = s.slots.peerShowsPresence();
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
    if (!s.volleyHeld || ownVolleyUntaken(s) || !readerDone(s)) {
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
