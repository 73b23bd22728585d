#pragma once
// Files on a shared folder, as the two players' programs use them: an open-or-create that
// tells whether the file is new, positioned reads and writes, and non-blocking byte-range
// locks that belong to one open of the file. Two opens conflict even inside one process,
// exactly as two machines do, so both players of a test can live in one process. Every
// open goes through openRegular (safe_open.h): no symlink is followed, nothing blocks,
// only regular files open, and names are found without regard to case.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/files/safe_open.h"

namespace vomakl::files {

// File operations done through this piece, counted per player, so that a benchmark or a
// test can tell what one step of the protocol costs.
struct OpCounts {
    std::uint64_t opens = 0;
    std::uint64_t closes = 0;
    std::uint64_t reads = 0;
    std::uint64_t writes = 0;
    std::uint64_t syncs = 0;
    std::uint64_t locks = 0;
    std::uint64_t unlocks = 0;
    std::uint64_t stats = 0;
    std::uint64_t unlinks = 0;
    std::uint64_t renames = 0;

    std::uint64_t total() const {
        return opens + closes + reads + writes + syncs + locks + unlocks + stats + unlinks +
               renames;
    }
};

enum class LockKind { Shared, Exclusive };

// Busy: another open of the file holds a conflicting lock (or the server refused the range,
// as an SMB server does while the peer holds it); Failed: any other error, which retrying
// will not mend (no lock service, a closed file).
enum class LockResult { Locked, Busy, Failed };

struct CreateResult;

class SharedFile {
  public:
    SharedFile() = default;
    ~SharedFile();
    SharedFile(SharedFile&& other) noexcept;
    SharedFile& operator=(SharedFile&& other) noexcept;
    SharedFile(const SharedFile&) = delete;
    SharedFile& operator=(const SharedFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // The entry opened, in its own spelling (which may differ in case from the one asked).
    const std::string& path() const { return path_; }
    OpCounts* counts() const { return counts_; }

    // Exactly size bytes at offset. A short transfer counts as a failure; got (if given)
    // tells how many bytes a read delivered.
    bool readAt(std::int64_t offset, void* data, std::size_t size, std::size_t* got = nullptr);
    // Up to size bytes at offset: how many arrived (fewer at the end of the file), or -1 on
    // an error.
    long readSome(std::int64_t offset, void* data, std::size_t size);
    bool writeAt(std::int64_t offset, const void* data, std::size_t size);
    // The file's size in bytes, -1 when it cannot be had.
    std::int64_t size();
    bool syncData();  // the data reaches the disk or the server (fdatasync)
    bool sync();      // data and metadata (fsync)

    // Non-blocking lock of length bytes from offset; length 0 reaches to any end of the
    // file. The range may lie beyond the end of the file.
    LockResult lock(std::int64_t offset, std::int64_t length, LockKind kind);
    bool unlock(std::int64_t offset, std::int64_t length);
    // Whether some other open of the file holds a lock that a lock of this kind would meet.
    bool lockedByOthers(std::int64_t offset, std::int64_t length, LockKind kind);

    // True while the path still names this open file: it was neither deleted nor replaced.
    bool stillNamedByPath();

    void close();

  private:
    friend SharedFile openFile(const std::string&, Access, bool, OpCounts*, int*);
    friend CreateResult openOrCreate(const std::string&, OpCounts*);

    int fd_ = -1;
    std::string path_;
    OpCounts* counts_ = nullptr;
};

// Opens an existing file (create false) or creates it when absent (create true, never
// truncating). On failure the file is not open and error holds the reason (errno, or one of
// the errors of safe_open.h: not a regular file, several names differing in case).
SharedFile openFile(const std::string& path, Access access, bool create, OpCounts* counts,
                    int* error = nullptr);

struct CreateResult {
    SharedFile file;
    bool created = false;  // exact: this open made the file
    int error = 0;
};

// Opens path for reading and writing, creating it if it does not exist. Creation is tried
// first with an exclusive create, so "created" is never guessed.
CreateResult openOrCreate(const std::string& path, OpCounts* counts);

enum class LockedStatus { Ok, Missing, Busy, Failed };

struct LockedOpen {
    SharedFile file;
    LockedStatus status = LockedStatus::Failed;
    int error = 0;
};

// Opens path with a lock on the whole file that lasts until it is closed: no other open can
// take one meanwhile. For writing the file is created when absent (never truncated) and
// locked exclusively; for reading it must exist and gets a shared lock, which shuts the one
// writer out just the same and needs no write permission on the peer's file. A path that
// was replaced between the open and the lock is opened again. Busy: another open holds the
// lock, or a share refused the open because the peer has the file open (EBUSY).
LockedOpen openLocked(const std::string& path, Access access, OpCounts* counts);

// Size bytes at offset, through a descriptor opened for this read alone: the way to see
// another machine's latest write where no lock can be had (the open revalidates the
// client's cache).
bool readFresh(const std::string& path, std::int64_t offset, void* data, std::size_t size,
               OpCounts* counts);

// Removes the entry path names, found without regard to case.
bool removeFile(const std::string& path, OpCounts* counts);
// Whether a regular file is found under path (without regard to case).
bool fileExists(const std::string& path);

// folder + "/" + name; an empty folder means the current one.
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace vomakl::files
