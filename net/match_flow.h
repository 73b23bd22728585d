#pragma once
// One match as the main window and the robot both run it: the set-up, the placement and its
// confirmation, every volley and its resolution, in the game's order and with the phase each
// step enters. The opponent (the computer or the peer) is told the fleet and the volleys and
// brings its own; what is shown, asked and drawn on the way is the host's: the main window
// paints and asks, a headless player does nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "board/dock.h"
#include "board/drag.h"
#include "board/table.h"
#include "game/opponent.h"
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
    // PHASE_PLACEMENT entered: the fire button and the ships in the dock are shown.
    virtual void showDock() {}
    // The fire button with every ship on the board: whether the player confirms the
    // placement. The answer may come from a nested loop.
    virtual bool askPlacementDone() { return true; }
    // The placement is confirmed and the phase has moved on: the balloon and the panel.
    virtual void showMatchPanels() {}
    // Volley confirmed: the fire button hides until the next round offers it again.
    virtual void hideFireButton() {}
    // A round has begun: round 1 at the placement, every later one after a resolution.
    virtual void roundStarted() {}
};

struct MatchSetUp {
    std::function<std::uint32_t()> seed;  // rand15's seed, asked for outside test mode only
    DockInputs dock;
    SpriteScreen* sprites = nullptr;  // where the dock's ships are drawn; none when headless
    std::unique_ptr<Opponent> opponent;  // the computer or the peer, as the entry chose
};

class MatchFlow {
  public:
    MatchFlow(Table& table, NetSession& session, MatchHost& host);
    ~MatchFlow();
    MatchFlow(const MatchFlow&) = delete;
    MatchFlow& operator=(const MatchFlow&) = delete;

    // The opening is over (or there is none to watch): PHASE_TITLE, the match entry may come.
    bool openingDone();

    // Game set-up after the match entry, from PHASE_TITLE, against the opponent given: the
    // generator seeded (outside test mode), the player's settings, the match state reset,
    // PHASE_SETUP and the empty boards, the dock and the initial volley sizes, the
    // opponent's set-up (the computer's fleet), then PHASE_PLACEMENT with the dock shown.
    // False when the run was not at the title, or left it (closing) while the set-up ran.
    bool setUp(MatchSetUp in);

    // The fire button: confirms the placement in PHASE_PLACEMENT or the volley in
    // PHASE_AIMING; nothing in any other phase.
    void fire();
    // Placement: with every ship on the board and the player's Yes, the own fleet is noted
    // and the opponent told of it: the rounds begin at once (PHASE_AIMING) or once the peer's
    // fleet is here (PHASE_WAIT_FLEET); round 1 then starts. False when nothing changed.
    bool confirmPlacement();
    // Volley: the opponent is told of it, then PHASE_WAIT_VOLLEY. False outside
    // PHASE_AIMING.
    bool confirmVolley();

    // MSG_COMPUTER_VOLLEY or MSG_PEER_VOLLEY: the opponent's volley taken and the round
    // resolved; the report of the round.
    RoundReport opponentVolley();
    // One tick of the poll timer: the opponent's (the peer's poll) while a match runs.
    void tick();

    bool decided() const { return game_.phase == PHASE_GAME_OVER; }

    // Whether chat messages go to the opponent, and sending one while a match runs.
    bool opponentChats() const { return opponent_ && opponent_->chats(); }
    void say(std::string_view cp932);

    // The window closes: PHASE_CLOSING, from whatever phase the run is in.
    bool close();
    // Leaves the folder: the slot file closed, and removed when nobody else holds it.
    bool leave();

  private:
    Table& table_;
    Game& game_;
    NetSession& session_;
    MatchHost& host_;
    std::unique_ptr<Opponent> opponent_;
};

}  // namespace vomakl
