#pragma once
// Removing a file of the shared folder that the other player may hold, or write again.
//
// A local disk or NFS removes a file while it is open, and the game relies on that where it
// can: a reader removes the file it has read while it still holds it locked, so a file that
// the peer writes after the read is never the one removed. On SMB (a share served by
// Windows or Samba) a file that is open cannot be removed or renamed, ours included: the
// server refuses for as long as anybody holds it. There the order is, and only there:
//
//  1. the removal while held is refused, so the content held is noted and the file closed;
//  2. the file is moved aside under a private name (its own name and ".taken"): a peer who
//     has it open for a new write makes the share refuse that, and it is tried again;
//  3. the file aside is opened and compared with the content noted: the same, it is what
//     was read and is removed; different, the peer wrote it after the read, and it is put
//     back under its name, unless the peer has made a newer file there meanwhile.
//
// A step the share refuses is tried again a few times after a short pause: the peer holds
// such a file only for one write, and our own close may reach the server a moment late.

#include <functional>
#include <string>

#include "platform/files/shared_file.h"

namespace vomakl::files {

using PauseFn = std::function<void(int ms)>;

// Whether an unlink or a rename failed because the file is open somewhere, as a share says.
bool refusedWhileOpen(int error);

enum class Removal {
    Removed,    // the file read is gone
    KeptNewer,  // the peer had written the file again after the read: the newer file stays
    Missing,    // there was no such file to remove
    Failed,     // the file could not be removed (it may still be there)
};

// Removes the file that file holds open and locked, as above, and closes it.
Removal removeHeldFile(SharedFile& file, const PauseFn& pause);

// The last user of a file that several programs hold (the slot file) removes it on leaving
// and closes it: while held where the file system allows it; where the share refuses, it
// closes first and then removes the file by name, and a newcomer that opened the file in
// between keeps it (the share refuses the removal for as long as the newcomer holds it).
Removal removeOnLeaving(SharedFile& file, const PauseFn& pause);

// Removes the entry path (exact spelling) of a file this program has closed; where the
// share refuses because somebody has it open, tried again a few times. Removed, Missing,
// or Failed (the file stays: somebody still holds it, or it cannot be removed at all).
Removal removeClosedFile(const std::string& path, const PauseFn& pause, OpCounts* counts);

// The private name of the file at path while it is moved aside.
std::string asidePath(const std::string& path);

}  // namespace vomakl::files
