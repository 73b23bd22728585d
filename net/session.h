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

// How long an own volley file stays untouched after its flag was first found taken, when
// the peer does not show itself in the slot file as a player of this game. A reader of this
// game locks the file before it marks the flag, so a flag taken and a file not locked means
// the file has been read, and the next round's file goes out at the next tick. The other
// player's program marks the flag first and opens the file afterwards, in the same pass of
// its message loop; where no share mode keeps the writer out meanwhile (the folder on the
// writer's own disk, served to the peer by Samba), a rewrite that overlaps that read can
// tear a field and show the reader a shot that was never fired in its round. One period of
// that program's 500 ms timer covers such a pass.
inline constexpr int UNLOCKED_READER_MS = 500;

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
    // The peer showed itself as a player of this game when the flag was found taken.
    bool volleyTakenByThisGame = false;
    int unlockedReaderMs = UNLOCKED_READER_MS;
    // The clock of that wait (milliseconds, wrapping); the system's tick count unless a test
    // or the robot sets its own.
    std::function<std::uint32_t()> tickCount;

    // The peer's volley file, locked from before its flag is marked taken until it is read.
    files::SharedFile peerVolleyFile;
    // Off only for the robot that plays a reader which marks the flag before it opens the
    // file, as the other player's program does.
    bool lockBeforeTaking = true;
};

}  // namespace vomakl
