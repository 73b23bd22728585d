#pragma once
// One player's side of a shared-folder match, kept beside its Game: the slot file, the
// roles, the waiting-notice flags and the quiet-tick counter. Two sessions over one folder
// in one process behave like two machines.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/notices.h"
#include "net/slots.h"
#include "platform/files/shared_file.h"

namespace vomakl {

// How long an own volley file stays untouched after its flag was first found taken. The
// reader marks the flag and then opens the file, both in the same tick of its timer; the
// other player's program ticks every 500 ms, so two of its periods cover a tick that a slow
// share (a slot write with its retries, an open over the network) has stretched, and a
// player who fires before then waits at most one tick of his own for the announcement.
inline constexpr int VOLLEY_SETTLE_MS = 1000;

struct NetSession {
    // folder: the program folder that holds S_GAME.INF and the exchange files. sleep: how
    // the slot and exchange retries pause (tests pass their own); retrySeed seeds the
    // generator of those pauses.
    NetSession(std::string folder, Notices& notices, SleepFn sleep, std::uint32_t retrySeed);
    NetSession(const NetSession&) = delete;
    NetSession& operator=(const NetSession&) = delete;

    std::string path(const std::string& name) const { return files::joinPath(folder, name); }
    std::string slotFilePath() const { return path(SLOT_FILE_NAME); }

    std::string folder;
    Notices& notices;
    files::OpCounts ops;  // every file operation of this player
    RetryPause pause;
    SlotFile slots;

    // Before the match entry: GOTE, peer SENTE, network mode on.
    int ownRole = GOTE;
    int peerRole = SENTE;
    bool networkMode = true;

    // The chat message last sent or received (CP932, at most MESSAGE_TEXT_MAX bytes): the
    // body of the own message file, and what the balloon shows of a received one.
    std::string messageText;

    bool fleetWaitNoticeArmed = true;
    bool volleyWaitNoticeArmed = true;
    int quietTicks = 0;             // ticks in a row without an incoming message
    bool localLocksWarned = false;  // the caution about a folder whose locks stay local

    // A volley fired while the peer had not yet taken the previous one waits here: a second
    // FLAG_READY on an untaken flag would be lost and leave both players waiting for ever.
    bool volleyHeld = false;
    // The own volley flag is FLAG_READY as far as this player knows: not yet seen taken.
    bool volleyAwaitingTake = false;
    // The tick at which the own last volley was first found taken; unset before the first.
    std::optional<std::uint32_t> volleyTakenSeenAt;
    int volleySettleMs = VOLLEY_SETTLE_MS;
    // The clock of the settling time (milliseconds, wrapping); the system's tick count
    // unless a test or the robot sets its own.
    std::function<std::uint32_t()> tickCount;
};

}  // namespace vomakl
