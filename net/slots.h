#pragma once
// The slot file S_GAME.INF: seven signed 32-bit little-endian slots through which the two
// players of a shared-folder match announce who has joined and which exchange file is ready.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/notices.h"
#include "game/state.h"
#include "platform/files/presence.h"

namespace vomakl {

enum Role : int { SENTE = 0, GOTE = 1 };

inline constexpr std::int32_t SLOT_EMPTY = -999;
inline constexpr std::int32_t FLAG_READY = 1;
inline constexpr std::int32_t FLAG_TAKEN = 2;

inline constexpr int SLOT_ENTRY = 0;
inline constexpr int SLOT_COUNT = 7;
inline constexpr std::size_t SLOT_FILE_SIZE = 4 * SLOT_COUNT;

constexpr int fleetSlot(int role) {
    return 1 + role;
}
constexpr int volleySlot(int role) {
    return 3 + role;
}
constexpr int messageSlot(int role) {
    return 5 + role;
}
constexpr int otherRole(int role) {
    return role == SENTE ? GOTE : SENTE;
}

// "SENTE" or "GOTE": the base name of a role's exchange files.
const char* roleName(int role);

inline constexpr const char* SLOT_FILE_NAME = "S_GAME.INF";

using SleepFn = std::function<void(int ms)>;

// The random pause of 0 to 9 ms between retries of an operation that may collide with the
// peer. It draws from a generator of its own, so that collisions, which depend on timing,
// never shift the game's own sequence of draws.
class RetryPause {
  public:
    RetryPause(SleepFn sleep, std::uint32_t seed) : sleep_(std::move(sleep)) { rand_.seed(seed); }
    void pause() { sleepMs(rand_.next() % 10); }
    void sleepMs(int ms) {
        if (sleep_) {
            sleep_(ms);
        }
    }
    const SleepFn& sleepFn() const { return sleep_; }

  private:
    SleepFn sleep_;
    Rand15 rand_;
};

// How the match entry read SLOT_ENTRY and what it did about it.
struct EntryDecision {
    int result = 0;           // 1 go on, 0 leave (the folder is full)
    bool full = false;        // two players are there already, or nobody can join through the file
    bool unreadable = false;  // SLOT_ENTRY could not be read at all
    bool rolesSet = false;    // ownRole and peerRole were assigned
    int ownRole = GOTE;
    std::optional<std::int32_t> written;  // the value written into SLOT_ENTRY, if any
};

// What SLOT_ENTRY's value means to a player who joins now, the roles it starts with being
// startOwn / other.
EntryDecision decideEntry(std::int32_t entryValue, int startOwnRole);

class SlotFile {
  public:
    SlotFile(Notices& notices, RetryPause& pause, files::OpCounts* counts)
        : notices_(notices), pause_(pause), counts_(counts) {}

    // Opens or creates the file at path; a newly created file gets SLOT_EMPTY in all seven
    // slots. An existing file is used unchanged. False when it cannot be opened at all:
    // every slot operation then fails at once through the one-shot reports.
    bool open(const std::string& path);
    bool isOpen() const { return file_.isOpen(); }
    bool wasCreated() const { return created_; }

    // Stores value under an exclusive lock of the slot's four bytes; waits for a lock the
    // peer holds. A failure is reported once per run.
    void writeSlot(int slot, std::int32_t value);
    // The slot's value as the peer last wrote it; SLOT_EMPTY when every attempt failed
    // (which is neither FLAG_READY nor a waiting message). A failure is reported once.
    std::int32_t readSlot(int slot);
    // As readSlot, but says when every attempt failed.
    std::optional<std::int32_t> tryReadSlot(int slot);

    struct EntryRead {
        std::optional<EntryDecision> decision;  // unset: stale, or unreadable (reported)
        bool stale = false;
    };
    // The match entry's read of SLOT_ENTRY and its answering write, as one step under the
    // slot's lock, so that two players joining at the same moment never both become SENTE.
    // decide maps the value read to the decision; nothing is written when the read fails.
    // Only a file with all seven slots counts: a shorter one is still being set up by its
    // creator. With recogniseStale, a file that claims two players, or never got its seven
    // slots, while nobody else holds it is stale: nothing is decided or written.
    EntryRead joinEntry(const std::function<EntryDecision(std::int32_t)>& decide,
                        bool recogniseStale);
    // Removes a stale file, as a last leaver would (only when nobody else holds it and the
    // delete succeeds), then opens the folder's slot file again: a new one when removed.
    // True when it was removed.
    bool clearStale();
    // Whether another program holds the file open; true when that cannot be told.
    bool othersPresent();
    // Whether another player of this game shows its presence in the file; false when that
    // cannot be told (no lock service, or locks that stay on each machine).
    bool peerShowsPresence();
    // Gives up the presence lock while the file stays open, as the other player's program,
    // which takes none, holds it (the robot plays such a peer). Leaving still removes the
    // file when nobody else shows presence.
    void hidePresence() { file_.unlock(files::PresenceFile::PRESENCE_BYTE, 1); }
    // This player has written its entry into SLOT_ENTRY.
    bool joined() const { return joined_; }

    // Leaving: closes the file; a player who joined removes it when nobody else holds it.
    // True when removed.
    bool close();

    // Test seam: runs when this player has created the file and holds the entry slot's
    // lock, before the seven slots are written.
    std::function<void()> whileInitialising;

    // Counts of the operations, for tests and benchmarks.
    std::uint64_t slotReads = 0;
    std::uint64_t slotWrites = 0;

  private:
    bool readOnce(int slot, std::int32_t& value);
    bool writeAttempts(std::int64_t offset, const void* data, std::size_t size);
    void initialise();
    bool lockForWrite(int slot);
    void reportWrite(const std::string& text);
    void reportRead(const std::string& text);

    Notices& notices_;
    RetryPause& pause_;
    files::OpCounts* counts_;
    files::PresenceFile presence_;
    files::SharedFile& file_ = presence_.file();
    bool created_ = false;
    bool joined_ = false;
    bool writeReportArmed_ = true;
    bool readReportArmed_ = true;
};

// The cautions about a stale slot file, one left by a match whose players are gone (CP932).
const std::string& staleSlotFileClearedText();
const std::string& staleSlotFileKeptText();

// The failure reports of the slot operations (CP932).
const std::string& slotWriteSeekText();  // "ファイル書き出しシーク不良"
const std::string& slotWriteText();      // "ファイル書き出し不良"
const std::string& slotReadSeekText();   // "ファイル読み込みシークエラー"
const std::string& slotReadText();       // "ファイル読み込みエラー"

}  // namespace vomakl
