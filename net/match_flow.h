#pragma once
// One match as the main window and the robot both run it: the set-up, the placement and its
// confirmation, every volley and its resolution, in the game's order and with the phase each
// step enters. What is shown, asked and drawn on the way is the host's: the main window
// paints and asks, a headless player does nothing.

#include <cstdint>
#include <functional>

#include "board/dock.h"
#include "board/drag.h"
#include "game/round.h"
#include "game/state.h"
#include "net/poll.h"
#include "net/session.h"

namespace vomakl {

// The side that runs a match, called at the flow's fixed points; the calls of the round and
// of the poll are those of RoundScreen and NetScreen. Every default does nothing.
class MatchHost : public RoundScreen, public NetScreen {
  public:
    // Set-up, once the generator is seeded: the player's own settings are read.
    virtual void loadPlayerSettings() {}
    // PHASE_SETUP entered: the empty boards are shown at once.
    virtual void showEmptyBoards() {}
    // The dock and the volley sizes are set, in a match against the computer: its styles
    // and its fleet.
    virtual void placeOpponentFleet() {}
    // PHASE_PLACEMENT entered: the fire button and the ships in the dock are shown.
    virtual void showDock() {}
    // The fire button with every ship on the board: whether the player confirms the
    // placement. The answer may come from a nested loop.
    virtual bool askPlacementDone() { return true; }
    // Network match, before the fleet goes out: the poll's timer. False when it cannot run;
    // the host has then closed, and the match stops here.
    virtual bool startPollTimer() { return true; }
    // The placement is confirmed and the phase has moved on: the balloon and the panel.
    virtual void showMatchPanels() {}
    // Volley confirmed against the computer: post MSG_COMPUTER_VOLLEY.
    virtual void postComputerVolley() {}
    // Volley confirmed: the fire button hides until the next round offers it again.
    virtual void hideFireButton() {}
    // A round has begun: round 1 at the placement, every later one after a resolution.
    virtual void roundStarted() {}
};

struct MatchSetUp {
    std::function<std::uint32_t()> seed;  // rand15's seed, asked for outside test mode only
    DockInputs dock;
    SpriteScreen* sprites = nullptr;  // where the dock's ships are drawn; none when headless
};

class MatchFlow {
  public:
    MatchFlow(Game& game, NetSession& session, MatchHost& host);
    MatchFlow(const MatchFlow&) = delete;
    MatchFlow& operator=(const MatchFlow&) = delete;

    // The opening is over (or there is none to watch): PHASE_TITLE, the match entry may come.
    bool openingDone();

    // Game set-up after the match entry, from PHASE_TITLE: the generator seeded (outside
    // test mode), the player's settings, the match state reset, PHASE_SETUP and the empty
    // boards, the dock and the initial volley sizes, the computer's fleet in a match against
    // it, then PHASE_PLACEMENT with the dock shown. False when the run was not at the title,
    // or left it (closing) while the set-up ran.
    bool setUp(const MatchSetUp& in);

    // The fire button: confirms the placement in PHASE_PLACEMENT or the volley in
    // PHASE_AIMING; nothing in any other phase.
    void fire();
    // Placement: with every ship on the board and the player's Yes, the own fleet goes out
    // and PHASE_WAIT_FLEET waits for the peer's (network), or the rounds begin at once
    // (PHASE_AIMING, against the computer); round 1 then starts. False when nothing changed.
    bool confirmPlacement();
    // Volley: the own volley goes out (network) or the computer's reply is posted, then
    // PHASE_WAIT_VOLLEY. False outside PHASE_AIMING.
    bool confirmVolley();

    // MSG_COMPUTER_VOLLEY, once the computer's volley is in foeShots: the round resolved.
    void resolveRound();
    // MSG_PEER_VOLLEY: the peer's volley read and the round resolved.
    void takePeerVolley();
    // One tick of the poll timer: the network poll while a match runs.
    void tick();

    bool decided() const { return game_.phase == PHASE_GAME_OVER; }

    // The window closes: PHASE_CLOSING, from whatever phase the run is in.
    bool close();
    // Leaves the folder: the slot file closed, and removed when nobody else holds it.
    bool leave();

  private:
    Game& game_;
    NetSession& session_;
    MatchHost& host_;
};

}  // namespace vomakl
