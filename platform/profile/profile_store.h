#pragma once
// The file side of a settings write, for profile.cpp: replacing the file's text safely
// where the server allows a rename over it and in place where it does not, and clearing
// up after writers that were killed half way. All of it runs under the writer's lock.

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "platform/profile/profile_pending.h"

namespace vomakl::profile::store {

// The writers' lock: one byte far beyond any settings file (they are at most
// MAX_FILE_SIZE), so no reader's range ever meets it. The other player's program reads the
// file without locks, and an SMB server refuses reads of a range someone has locked.
inline constexpr long long LOCK_BYTE = 1LL << 30;

// A temporary file older than this is a killed writer's: a live writer keeps its own for
// one write and one flush, and only while it holds the lock, which every remover holds
// too. The margin covers mounts whose locks stay local to each machine and clocks of this
// machine and the file server that disagree by minutes.
inline constexpr std::time_t LEFTOVER_AGE_S = 60 * 60;

// Where a rewrite in place keeps the complete new text until the rewrite is done. Named
// from the path the game asks for, so readers and writers agree on it.
std::string pendingPath(const std::string& path);

// The whole file behind fd from its start, or nullopt when it cannot be read or holds
// more than maxBytes.
std::optional<std::string> readFrom(int fd, std::size_t maxBytes);

// Removes from the folder of path the temporary files "<name>.XXXXXX" of writers that were
// killed: only regular files with one link, exactly that pattern, older than
// LEFTOVER_AGE_S at now. Links, folders and everything else are left alone.
void removeLeftovers(const std::string& path, std::time_t now);

// The settings text as readers take it: the file's, unless a rewrite in place is under
// way or was cut off, then the new text of that rewrite. nullopt when the file cannot be
// read or holds more than maxBytes.
std::optional<std::string> readText(const std::string& path, std::size_t maxBytes);

// Finishes a rewrite in place that a killed writer left undone: the file behind fd gets
// the new text if it still is as that rewrite left it, and the pending file goes. False
// when that cannot be done; the file must then not be changed, or the pending text would
// later undo the change.
bool finishPendingRewrite(const std::string& path, int fd, std::size_t maxBytes);

// Replaces the text of the file open as fd (entry named), old, by content: through a
// temporary file renamed over it, so that a crash leaves the old text or the new one; where
// the rename is refused, by rewriting the file in place, both texts kept in the pending
// file until that is done. mode: the permissions to keep.
bool replaceText(const std::string& path, const std::string& named, int fd, std::string_view old,
                 std::string_view content, unsigned mode);

}  // namespace vomakl::profile::store
