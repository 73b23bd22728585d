#pragma once
// The steps of a shared-folder match that the main window (and the robot) take at fixed
// points: opening the slot file, the match entry, sending the fleet and chat messages, and
// leaving. Each volley's way out is in volley_release.h, the peer's way in in turns.h.

#include <string_view>

#include "game/state.h"
#include "net/session.h"

namespace vomakl {

// Message 1026, first step: opens or creates S_GAME.INF in the program folder (a new file
// gets SLOT_EMPTY in all seven slots). False when it cannot be opened: every slot
// operation then fails at once through its one-shot report.
bool openSlotFile(NetSession& session);

// The greeting's look at SLOT_ENTRY: true when two players are there already. A slot file
// that cannot be read counts as full, since nobody can join through it.
bool entryFull(NetSession& session);

// The match entry dialog opening: SLOT_ENTRY read and answered in one step under the slot's
// lock. SLOT_EMPTY: SENTE, writes 0; 0: GOTE, writes 1; 1 or more: full, result 0, nothing
// written; any other value below 1: the roles stay, writes 1. When the slot cannot be read
// the result is 0 as for a full folder. A stale file (it claims two players, or never got
// its seven slots, and nobody else holds it) is removed when that is safe, with a caution
// either way, and the entry then reads whatever file is there. A player who did not join
// closes the file at once, never removing it.
EntryDecision enterMatch(NetSession& session);

// Button "ネット対戦": network mode on (the dialog then ends with the decision's result).
void chooseNetworkMatch(NetSession& session);
// Button "コンピュータ対戦": writes 1 into SLOT_ENTRY so that nobody else can join from
// this folder; network mode off; SENTE against GOTE.
void chooseComputerMatch(NetSession& session);

// Placement confirmed in a network match (the caller has started the 500 ms timer): the own
// fleet file, then the own fleet flag, then PHASE_WAIT_FLEET. The caller goes on with the
// menu, the balloon, the panel and startRound. Outside PHASE_PLACEMENT nothing is sent and
// the result is false.
bool sendFleet(Game& game, NetSession& session);

// The send button: the registered message becomes messageText and goes out in the own
// message file, then the own message flag (a message still waiting is simply replaced).
void sendMessage(NetSession& session, std::string_view cp932);

// Closing: the slot file is closed and removed, unless the peer still holds it or this
// player never joined. No slot is written. True when this player removed it.
bool closeSlotFile(NetSession& session);

}  // namespace vomakl
