#include "net/match.h"

#include "net/exchange.h"

namespace vomakl {

bool openSlotFile(NetSession& s) {
    return s.slots.open(s.slotFilePath());
}

bool entryFull(NetSession& s) {
    const auto v = s.slots.tryReadSlot(SLOT_ENTRY);
    return !v || *v >= 1;
}

EntryDecision enterMatch(NetSession& s) {
    const int startRole = s.ownRole;
    const auto d =
        s.slots.joinEntry([startRole](std::int32_t v) { return decideEntry(v, startRole); });
    if (!d) {
        EntryDecision unusable;
        unusable.full = true;
        unusable.unreadable = true;
        unusable.ownRole = s.ownRole;
        return unusable;
    }
    if (d->rolesSet) {
        s.ownRole = d->ownRole;
        s.peerRole = otherRole(d->ownRole);
    }
    return *d;
}

void chooseNetworkMatch(NetSession& s) {
    s.networkMode = true;
}

void chooseComputerMatch(NetSession& s) {
    s.slots.writeSlot(SLOT_ENTRY, 1);
    s.networkMode = false;
    s.ownRole = SENTE;
    s.peerRole = GOTE;
}

void sendFleet(Game& game, NetSession& s) {
    writeFleetFile(game, s, s.ownRole);  // a failure is reported; the flag is set all the same
    s.slots.writeSlot(fleetSlot(s.ownRole), FLAG_READY);
    game.phase = PHASE_WAIT_FLEET;
}

void sendVolley(Game& game, NetSession& s) {
    writeVolleyFile(game, s, s.ownRole);
    s.slots.writeSlot(volleySlot(s.ownRole), FLAG_READY);
    game.phase = PHASE_WAIT_VOLLEY;
}

void sendMessage(const Game& game, NetSession& s) {
    writeMessageFile(game, s, s.ownRole);
    s.slots.writeSlot(messageSlot(s.ownRole), s.ownRole);
}

bool closeSlotFile(NetSession& s) {
    return s.slots.close();
}

}  // namespace vomakl
