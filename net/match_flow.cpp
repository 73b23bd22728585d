#include "net/match_flow.h"

#include "game/volley.h"
#include "net/match.h"
#include "net/turns.h"
#include "net/volley_release.h"

namespace vomakl {

MatchFlow::MatchFlow(Game& game, NetSession& session, MatchHost& host)
    : game_(game), session_(session), host_(host) {}

bool MatchFlow::openingDone() {
    return enterPhase(game_, PHASE_TITLE);
}

bool MatchFlow::setUp(const MatchSetUp& in) {
    if (game_.phase != PHASE_TITLE) {
        return false;
    }
    if (!game_.testMode && in.seed) {
        game_.rand.seed(in.seed());
    }
    host_.loadPlayerSettings();
    resetMatchState(game_);
    // A notice shown while the settings were read runs other messages: the window may be
    // closing by now.
    if (!enterPhase(game_, PHASE_SETUP)) {
        return false;
    }
    // This paint fixes nothing the dock needs, but the sprites' backgrounds are taken from it.
    host_.showEmptyBoards();
    if (in.sprites != nullptr) {
        layoutDock(game_, *in.sprites, in.dock);
    } else {
        layoutDockRecords(game_, in.dock);
    }
    initialVolleySizes(game_);
    if (!session_.networkMode) {
        host_.placeOpponentFleet();
    }
    if (!enterPhase(game_, PHASE_PLACEMENT)) {
        return false;
    }
    host_.showDock();
    return true;
}

void MatchFlow::fire() {
    if (game_.phase == PHASE_PLACEMENT) {
        confirmPlacement();
    } else if (game_.phase == PHASE_AIMING) {
        confirmVolley();
    }
}

bool MatchFlow::confirmPlacement() {
    if (game_.phase != PHASE_PLACEMENT || !placementComplete(game_)) {
        return false;  // a ship still in the dock: nothing happens, and nothing is said
    }
    // The answer comes from a nested loop: the window may be closing by now.
    if (!host_.askPlacementDone() || game_.phase != PHASE_PLACEMENT) {
        return false;
    }
    if (session_.networkMode) {
        if (!host_.startPollTimer() || !sendFleet(game_, session_)) {
            return false;
        }
    } else if (!enterPhase(game_, PHASE_AIMING)) {
        return false;
    }
    host_.showMatchPanels();
    startRound(game_, host_);
    host_.roundStarted();
    return true;
}

bool MatchFlow::confirmVolley() {
    if (game_.phase != PHASE_AIMING) {
        return false;
    }
    if (session_.networkMode) {
        sendVolley(game_, session_);
    } else {
        host_.postComputerVolley();
        enterPhase(game_, PHASE_WAIT_VOLLEY);
    }
    // A failed write's report runs other messages, which may have resolved the round
    // already: the next round's button then stays.
    if (game_.phase == PHASE_WAIT_VOLLEY) {
        host_.hideFireButton();
    }
    return true;
}

void MatchFlow::resolveRound() {
    resolveVolley(game_, host_);
    host_.roundStarted();
}

void MatchFlow::takePeerVolley() {
    vomakl::takePeerVolley(game_, session_, host_);
    host_.roundStarted();
}

void MatchFlow::tick() {
    if (matchRunning(game_.phase)) {
        networkPoll(game_, session_, host_);
    }
}

bool MatchFlow::close() {
    return enterPhase(game_, PHASE_CLOSING);
}

bool MatchFlow::leave() {
    return closeSlotFile(session_);
}

}  // namespace vomakl
