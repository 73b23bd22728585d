#pragma once
// The referee of a round: startRound and resolveVolley.

#include <string>

#include "game/state.h"

namespace vomakl {

// What the screen does while a round starts or is resolved, called in the game's order.
// Every text is CP932. The default does nothing, for headless players and tests.
class RoundScreen {
  public:
    virtual ~RoundScreen() = default;
    // startRound: the caption "VomakL【%3d回戦】" (also the new titleText).
    virtual void setTitle(const std::string& /*caption*/) {}
    // startRound: the fire button gets "第%2dラウンド開戦" and moves to its round position.
    virtual void setFireButtonText(const std::string& /*text*/) {}
    // startRound: invalidate the judgement panel and repaint it at once.
    virtual void repaintJudgementPanel() {}
    // startRound: show the fire button.
    virtual void showFireButton() {}
    // resolveVolley step 3: erase the radar cell and draw its shot mark again (hit round).
    virtual void redrawRadarShot(int /*col*/, int /*row*/, int /*round*/) {}
    // resolveVolley step 5: draw the opponent's shot mark on the fleet board. myFleet still
    // holds the cell's old value; it becomes -2 right after the call.
    virtual void drawFleetShot(int /*col*/, int /*row*/, int /*round*/) {}
    // resolveVolley step 6: the hit report is in game.balloon; move, show and repaint the
    // balloon.
    virtual void showHitReport() {}
    // resolveVolley step 6: invalidate and update the match table (round still R).
    virtual void repaintMatchTable() {}
    // resolveVolley step 10: post MSG_MATCH_DECIDED (1032) to the main window.
    virtual void postMatchDecided() {}
};

// The caption and fire button texts of a round (CP932).
std::string roundCaption(int round);    // "VomakL【%3d回戦】"
std::string fireButtonText(int round);  // "第%2dラウンド開戦"

// The hit report line of a ship type ("%2d発が，戦艦に命中。" and so on), and the line of a
// volley without a hit (CP932).
std::string hitReportLine(int type, int hits);
const std::string& noHitLine();

// Begins the next round: advances currentRound, sets the caption, computes both volley
// sizes, clears marksPlaced and offers the fire button.
void startRound(Game& game, RoundScreen& screen);

// Settles round R = currentRound once both volleys are in myShots and foeShots (cells
// holding R): applies both, writes the hit report into game.balloon and the round's table
// entries, starts the next round, then sets matchResult when the match is decided. From
// PHASE_WAIT_VOLLEY, where the game always resolves, it enters PHASE_AIMING or
// PHASE_GAME_OVER; any other phase stays as it is.
//
// Does nothing when R is not a round of the match (below 1, beyond roundLimit or beyond
// 30): after the last round currentRound is K + 1, and no table is indexed with it.
void resolveVolley(Game& game, RoundScreen& screen);

}  // namespace vomakl
