#pragma once
// Whether the byte-range locks of a folder's file system reach the other machine. Some
// mounts keep them on this machine alone: NFS mounted "nolock" or with local POSIX locks,
// CIFS mounted "nobrl", and FUSE file systems that do not pass locks on (the kernel then
// grants them locally). Two players on two machines are not kept apart by such locks.

#include <optional>
#include <string>
#include <string_view>

namespace vomakl::files {

struct MountLocks {
    std::string mountPoint;
    std::string fsType;
    bool local = false;  // locks stay on this machine
    std::string reason;  // what made them local: "nolock", "local_lock=all", "nobrl", "fuse"
};

// From the text of /proc/self/mountinfo: the mount that holds path. With mountId (the
// kernel's id of the path's mount) that mount; otherwise the mount point that is the longest
// leading part of path (an absolute path without links), the last mounted of equals. Unset
// when no line fits. Lines that do not parse are skipped.
std::optional<MountLocks> mountLocksFor(std::string_view mountinfo, std::optional<int> mountId,
                                        std::string_view path);

// The same for a folder of this machine: its real path and its mount's id, against
// /proc/self/mountinfo. Unset when they cannot be had.
std::optional<MountLocks> folderMountLocks(const std::string& folder);

}  // namespace vomakl::files
