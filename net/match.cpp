#include "net/match.h"

#include <algorithm>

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
    const auto decide = [startRole](std::int32_t v) { return decideEntry(v, startRole); };
    SlotFile::EntryRead read = s.slots.joinEntry(decide, true);
    if (read.stale) {
        // A crashed match's file: cleared when that is safe, then looked at once more as
        // it stands (a fresh file, or the old one, which then counts as it reads).
        s.notices.showCaution(s.slots.clearStale() ? staleSlotFileClearedText()
                                                   : staleSlotFileKeptText());
        read = s.slots.joinEntry(decide, false);
    }
    if (!s.slots.joined()) {
        // Whoever finds no room lets go of the file at once: held on while the dialog is
        // read, it would keep the last player of the match from removing it.
        s.slots.close();
    }
    if (!read.decision) {
        EntryDecision unusable;
        unusable.full = true;
        unusable.unreadable = true;
        unusable.ownRole = s.ownRole;
        return unusable;
    }
    const EntryDecision& d = *read.decision;
    if (d.rolesSet) {
        s.ownRole = d.ownRole;
        s.peerRole = otherRole(d.ownRole);
    }
    return d;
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

bool sendFleet(Game& game, NetSession& s) {
    if (!phaseTransitionAllowed(game.phase, PHASE_WAIT_FLEET)) {
        return false;  // not placing, or sent already
    }
    writeFleetFile(game, s, s.ownRole);  // a failure is reported; the flag is set all the same
    s.slots.writeSlot(fleetSlot(s.ownRole), FLAG_READY);
    return enterPhase(game, PHASE_WAIT_FLEET);
}

void sendMessage(NetSession& s, std::string_view text) {
    s.messageText = std::string(text.substr(0, std::min(text.size(), MESSAGE_TEXT_MAX)));
    writeMessageFile(s, s.ownRole);
    s.slots.writeSlot(messageSlot(s.ownRole), s.ownRole);
}

bool closeSlotFile(NetSession& s) {
    return s.slots.close();
}

}  // namespace vomakl
