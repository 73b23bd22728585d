#pragma once
// One player's side of a shared-folder match, kept beside its Game: the slot file, the
// roles, the waiting-notice flags and the quiet-tick counter. Two sessions over one folder
// in one process behave like two machines.

#include <cstdint>
#include <string>

#include "game/notices.h"
#include "net/slots.h"
#include "platform/files/shared_file.h"

namespace vomakl {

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

    bool fleetWaitNoticeArmed = true;
    bool volleyWaitNoticeArmed = true;
    int quietTicks = 0;  // ticks in a row without an incoming message
};

}  // namespace vomakl
