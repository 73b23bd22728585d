#pragma once
// The network poll, run on every tick of the main window's timer in a network match. It
// reads the slots and decides; what the main window does about it goes out through
// NetScreen, which the main window implements, and so do the tests and the robot.

#include "game/state.h"
#include "net/received.h"
#include "net/session.h"

namespace vomakl {

class NetScreen {
  public:
    virtual ~NetScreen() = default;
    // Post message 1029 (the peer's volley is ready) to the main window. Its handler is
    // takePeerVolley (net/turns.h).
    virtual void postPeerVolley() = 0;
    // Post 1030: its handler shows the fleet-waiting notice (fleetWaitNoticeText).
    virtual void postFleetWaitNotice() = 0;
    // Post 1031: the volley-waiting notice (volleyWaitNoticeText).
    virtual void postVolleyWaitNotice() = 0;
    // The peer's fleet has arrived: hide the balloon.
    virtual void hideBalloon() = 0;
    // A message has arrived in the session's messageText (takeReceivedMessage): show it in
    // the balloon, placed, shown and repainted at once; for a WAV message, play it when the
    // sound is on.
    virtual void showReceivedMessage(const ReceivedMessage& message) = 0;
    // Whether the balloon shows a received message (text or WAV) rather than a notice or a
    // hit report: after a while without messages the waiting notices may come back then.
    virtual bool balloonShowsMessage() const = 0;
};

// Number of quiet ticks after which a received message gives way to a waiting notice again.
inline constexpr int QUIET_TICKS_BEFORE_NOTICE = 7;

// One tick: in PHASE_WAIT_FLEET the peer's fleet flag (taking the fleet enters
// PHASE_AIMING); in PHASE_WAIT_VOLLEY a held own volley and then, once it is out, the
// peer's volley flag; in PHASE_AIMING, while the own last volley has not been seen taken,
// the own volley flag; and from PHASE_SETUP on the peer's message flag. An idle tick reads
// two slots and does nothing else.
void networkPoll(Game& game, NetSession& session, NetScreen& screen);

}  // namespace vomakl
