#pragma once
// A file that several programs hold open together and that the last one to leave removes.
//
// Deleting a file that another program still holds open succeeds on POSIX, so presence is
// made explicit: while it holds the file open, every program keeps a shared lock on one
// byte far beyond the data. Leaving, a program tries to turn that lock into an exclusive
// one; only when that succeeds is nobody else there, and it removes the file while still
// holding the lock, or, on a share that refuses to remove an open file, right after closing
// it (removal.h: a newcomer that opened it in between keeps it). Leavers take turns through
// a second byte, so two programs leaving at the same moment never both see the other and
// both keep the file.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/files/shared_file.h"

namespace vomakl::files {

class PresenceFile {
  public:
    using Sleep = std::function<void(int ms)>;

    static constexpr std::int64_t PRESENCE_BYTE = std::int64_t{1} << 30;
    static constexpr std::int64_t LEAVE_BYTE = PRESENCE_BYTE + 1;

    // Opens path for reading and writing, creating it if absent, and marks this program as
    // present. If the file it opened was removed or replaced meanwhile, it opens again.
    // Returns false (with error set) when the file cannot be opened or created at all.
    bool open(const std::string& path, OpCounts* counts, const Sleep& sleep);

    bool isOpen() const { return file_.isOpen(); }
    // Exact: this open made the file (nobody had it before).
    bool created() const { return created_; }
    int error() const { return error_; }
    SharedFile& file() { return file_; }

    // Closes the file; removes it first when nobody else is present. True when it removed.
    bool leave(const Sleep& sleep);

  private:
    SharedFile file_;
    bool created_ = false;
    int error_ = 0;
};

}  // namespace vomakl::files
