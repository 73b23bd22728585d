/*
 * Passes each step of the match on to the exchange and poll functions, all of them working on the
 * one session it refers to.
 */
#include "net/peer_opponent.h"

#include <utility>

#include "net/exchange.h"
#include "net/match.h"
#include "net/volley_release.h"

namespace vomakl {

PeerOpponent::PeerOpponent(NetSession& session, NetScreen& screen,
                           std::function<bool()> startPollTimer)
    : session_(session), screen_(screen), startPollTimer_(std::move(startPollTimer)) {}

void PeerOpponent::setUp(Game&) {}

bool PeerOpponent::fleetConfirmed(Game& game) {
    // An empty function counts as started; on false the fleet is not sent and the confirmation
    // fails.
    if (startPollTimer_ && !startPollTimer_()) {
        return false;
    }
    return sendFleet(game, session_);
}

void PeerOpponent::volleyConfirmed(Game& game) {
    sendVolley(game, session_);
}

void PeerOpponent::takeVolley(Game& game) {
    readVolleyFile(game, session_, session_.peerRole);
    // networkPoll disarms this when it posts the notice, so the next round's wait needs it armed
    // afresh.
    session_.volleyWaitNoticeArmed = true;
}

void PeerOpponent::tick(Game& game) {
    networkPoll(game, session_, screen_);
}

void PeerOpponent::say(std::string_view text) {
    sendMessage(session_, text);
}

}  // namespace vomakl
