#include "net/match_flow.h"

#include <utility>

#include "game/volley.h"
#include "net/match.h"
#include "net/turns.h"
#include "net/volley_release.h"

namespace vomakl {

MatchFlow::MatchFlow(Table& table, NetSession& session, MatchHost& host)
    : table_(table), game_(table.game), session_(session), host_(host) {}

MatchFlow::~MatchFlow() = default;

bool MatchFlow::openingDone() {
    return enterPhase(game_, PHASE_TITLE);
}

bool MatchFlow::setUp(MatchSetUp in) {
    if (game_.phase != PHASE_TITLE || !in.opponent) {
        return false;
    }
    opponent_ = std::move(in.opponent);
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
        layoutDock(table_, *in.sprites, in.dock);
    } else {
        layoutDockRecords(table_, in.dock);
    }
    initialVolleySizes(game_);
    opponent_->setUp(game_);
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
    if (game_.phase != PHASE_PLACEMENT || !opponent_ || !placementComplete(table_)) {
        return false;  // a ship still in the dock: nothing happens, and nothing is said
    }
    // The answer comes from a nested loop: the window may be closing by now.
    if (!host_.askPlacementDone() || game_.phase != PHASE_PLACEMENT) {
        return false;
    }
    noteOwnPlacements(table_);
    if (!opponent_->fleetConfirmed(game_)) {
        return false;
    }
    host_.showMatchPanels();
    startRound(game_, host_);
    host_.roundStarted();
    return true;
}

bool MatchFlow::confirmVolley() {
    if (game_.phase != PHASE_AIMING || !opponent_) {
        return false;
    }
    opponent_->volleyConfirmed(game_);
    // A failed write's report runs other messages, which may have resolved the round
    // already: the next round's button then stays.
    if (game_.phase == PHASE_WAIT_VOLLEY) {
        host_.hideFireButton();
    }
    return true;
}

RoundReport MatchFlow::opponentVolley() {
    if (!opponent_) {
        return {};
    }
    opponent_->takeVolley(game_);
    const RoundReport report = resolveVolley(game_, host_);
    host_.roundStarted();
    return report;
}

void MatchFlow::tick() {
    if (opponent_ && matchRunning(game_.phase)) {
        opponent_->tick(game_);
    }
}

void MatchFlow::say(std::string_view text) {
    // Before the match entry the role is not yet decided: the message file written then
    // could be the other player's own.
    if (opponent_ && opponent_->chats() && matchRunning(game_.phase)) {
        opponent_->say(text);
    }
}

bool MatchFlow::close() {
    return enterPhase(game_, PHASE_CLOSING);
}

bool MatchFlow::leave() {
    return closeSlotFile(session_);
}

}  // namespace vomakl
