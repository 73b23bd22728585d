#pragma once
// The referee of a round: startRound and resolveVolley.

#include <array>
#include <optional>

#include "game/state.h"

namespace vomakl {

// What a resolved round brought: the player's hits on each type of enemy ship, whether the
// opponent's volley hit an own ship, and the result once the match is decided. The screen
// makes its report from it.
struct RoundReport {
    int round = 0;  // R, the round resolved; 0 when nothing was resolved
    std::array<int, SHIP_TYPES> hits{};
    bool foeHit = false;
    std::optional<MatchResult> result;  // set when the round decided the match

    bool anyHit() const { return hits[0] > 0 || hits[1] > 0 || hits[2] > 0; }
};

// What the screen does while a round starts or is resolved, called in the game's order.
// The default does nothing, for headless players and tests.
class RoundScreen {
  public:
    virtual ~RoundScreen() = default;
    // startRound: the caption of the round (also the new titleText).
    virtual void setRoundCaption(int /*round*/) {}
    // startRound: the fire button is labelled for the round and moves to its round position.
    virtual void setFireButtonRound(int /*round*/) {}
    // startRound: invalidate the judgement panel and repaint it at once.
    virtual void repaintJudgementPanel() {}
    // startRound: show the fire button.
    virtual void showFireButton() {}
    // resolveVolley step 3: erase the radar cell and draw its shot mark again (hit round).
    virtual void redrawRadarShot(int /*col*/, int /*row*/, int /*round*/) {}
    // resolveVolley step 5: draw the opponent's shot mark on the fleet board. myFleet still
    // holds the cell's old value; it becomes FIRED_AT right after the call.
    virtual void drawFleetShot(int /*col*/, int /*row*/, int /*round*/) {}
    // resolveVolley step 6: the hit report of the round (no result yet); move, show and
    // repaint the balloon.
    virtual void showHitReport(const RoundReport& /*report*/) {}
    // resolveVolley step 6: invalidate and update the match table (round still R).
    virtual void repaintMatchTable() {}
    // resolveVolley step 10: post MSG_MATCH_DECIDED (1032) to the main window.
    virtual void postMatchDecided() {}
};

// Begins the next round: advances currentRound, sets the caption, computes both volley
// sizes, clears marksPlaced and offers the fire button.
void startRound(Game& game, RoundScreen& screen);

// Settles round R = currentRound once both volleys are in myShots and foeShots (cells
// holding R): applies both, writes the round's table entries, shows the report, starts the
// next round, then sets matchResult when the match is decided; returns the report. From
// PHASE_WAIT_VOLLEY, where the game always resolves, it enters PHASE_AIMING or
// PHASE_GAME_OVER; any other phase stays as it is.
//
// Does nothing when R is not a round of the match (below 1, beyond roundLimit or beyond
// 30): after the last round currentRound is K + 1, and no table is indexed with it. The
// report then has round 0.
RoundReport resolveVolley(Game& game, RoundScreen& screen);

}  // namespace vomakl
