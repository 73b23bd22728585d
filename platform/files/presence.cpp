#include "platform/files/presence.h"

#include <cerrno>

#include "platform/files/removal.h"

namespace vomakl::files {
namespace {

// A leaver holds the presence byte exclusively only for the moment of its unlink, and the
// turn byte for one lock attempt; waiting longer than this means something is wrong, and
// a newcomer then gives up rather than hang.
constexpr int OPEN_ATTEMPTS = 2000;
constexpr int TURN_ATTEMPTS = 2000;

void pause(const PresenceFile::Sleep& sleep, int attempt) {
    if (sleep) {
        sleep(1 + attempt % 3);
    }
}

}  // namespace

bool PresenceFile::open(const std::string& path, OpCounts* counts, const Sleep& sleep) {
    file_.close();
    created_ = false;
    error_ = 0;
    for (int attempt = 0; attempt < OPEN_ATTEMPTS; ++attempt) {
        CreateResult r = openOrCreate(path, counts);
        if (!r.file.isOpen()) {
            error_ = r.error;
            return false;
        }
        const LockResult lock = r.file.lock(PRESENCE_BYTE, 1, LockKind::Shared);
        if (lock == LockResult::Failed) {
            // No lock service (a "nolock" mount): presence cannot be shown, so the file is
            // used as it is and never removed by this program.
            file_ = std::move(r.file);
            created_ = r.created;
            return true;
        }
        if (lock == LockResult::Locked && r.file.stillNamedByPath()) {
            file_ = std::move(r.file);
            created_ = r.created;
            return true;
        }
        // The last user is just removing this file, or already has: open whatever the path
        // names now.
        r.file.close();
        pause(sleep, attempt);
    }
    error_ = EBUSY;
    return false;
}

bool PresenceFile::leave(const Sleep& sleep) {
    if (!file_.isOpen()) {
        return false;
    }
    bool haveTurn = false;
    for (int attempt = 0; attempt < TURN_ATTEMPTS; ++attempt) {
        const LockResult turn = file_.lock(LEAVE_BYTE, 1, LockKind::Exclusive);
        if (turn == LockResult::Locked) {
            haveTurn = true;
            break;
        }
        if (turn == LockResult::Failed) {
            break;
        }
        pause(sleep, attempt);
    }
    if (haveTurn && file_.lock(PRESENCE_BYTE, 1, LockKind::Exclusive) == LockResult::Locked &&
        file_.stillNamedByPath()) {
        created_ = false;
        return removeOnLeaving(file_, sleep) == Removal::Removed;
    }
    // Give up presence before the turn, so that the next leaver, once it has the turn, no
    // longer sees this program.
    file_.unlock(PRESENCE_BYTE, 1);
    file_.close();
    created_ = false;
    return false;
}

}  // namespace vomakl::files
