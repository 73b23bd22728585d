#include "net/slots.h"

#include <array>

#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

namespace {

// Up to this many attempts for each read or write of a slot; from the sixth on every
// attempt is followed by a random pause.
constexpr int ATTEMPTS = 100;
constexpr int QUICK_ATTEMPTS = 5;

std::array<unsigned char, 4> encode(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
            static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
}

std::int32_t decode(const std::array<unsigned char, 4>& b) {
    const std::uint32_t u = std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) |
                            (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[3]} << 24);
    return static_cast<std::int32_t>(u);
}

bool validSlot(int slot) {
    return slot >= 0 && slot < SLOT_COUNT;
}

std::int64_t offsetOf(int slot) {
    return std::int64_t{4} * slot;
}

}  // namespace

const char* roleName(int role) {
    return role == SENTE ? "SENTE" : "GOTE";
}

const std::string& slotWriteSeekText() {
    return "ファイル書き出しシーク不良"_sj;
}
const std::string& slotWriteText() {
    return "ファイル書き出し不良"_sj;
}
const std::string& slotReadSeekText() {
    return "ファイル読み込みシークエラー"_sj;
}
const std::string& slotReadText() {
    return "ファイル読み込みエラー"_sj;
}

EntryDecision decideEntry(std::int32_t entryValue, int startOwnRole) {
    EntryDecision d;
    d.ownRole = startOwnRole;
    if (entryValue >= 1) {
        d.full = true;
        d.result = 0;
        return d;
    }
    d.result = 1;
    if (entryValue == SLOT_EMPTY) {
        d.ownRole = SENTE;
        d.rolesSet = true;
        d.written = SENTE;
    } else if (entryValue == 0) {
        d.ownRole = GOTE;
        d.rolesSet = true;
        d.written = GOTE;
    } else {
        // Any other value below 1: the roles stay as they were, and the player announces
        // itself as a second player would.
        d.written = 1;
    }
    return d;
}

const std::string& staleSlotFileClearedText() {
    return "前回の対戦の S_GAME.INF が残っていたので削除しました。"_sj;
}
const std::string& staleSlotFileKeptText() {
    return "前回の対戦の S_GAME.INF が残っているようです。\n"
           "誰も使っていなければ削除して下さい。"_sj;
}

bool SlotFile::open(const std::string& path) {
    created_ = false;
    joined_ = false;
    if (!presence_.open(path, counts_, pause_.sleepFn())) {
        return false;
    }
    created_ = presence_.created();
    if (created_) {
        initialise();
    }
    return true;
}

// All seven slots in one write under the entry slot's lock: a joiner, which reads SLOT_ENTRY
// under the same lock, sees either no slots or all of them, and a late slot of ours can
// never overwrite a flag that the joined players have set meanwhile.
void SlotFile::initialise() {
    const bool locked = lockForWrite(SLOT_ENTRY);
    if (whileInitialising) {
        whileInitialising();
    }
    std::array<unsigned char, SLOT_FILE_SIZE> block{};
    const auto empty = encode(SLOT_EMPTY);
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = empty[i % 4];
    }
    slotWrites += SLOT_COUNT;
    if (!writeAttempts(0, block.data(), block.size())) {
        reportWrite(slotWriteText());
    }
    if (locked) {
        file_.unlock(offsetOf(SLOT_ENTRY), 4);
    }
}

bool SlotFile::close() {
    created_ = false;
    if (!joined_) {
        // Whoever never joined has no say in the file's end, however alone it seems.
        file_.close();
        return false;
    }
    joined_ = false;
    return presence_.leave(pause_.sleepFn());
}

bool SlotFile::othersPresent() {
    if (!file_.isOpen() || file_.lock(files::PresenceFile::PRESENCE_BYTE, 1,
                                      files::LockKind::Shared) != files::LockResult::Locked) {
        return true;  // no presence of our own (no lock service): nobody can be ruled out
    }
    return file_.lockedByOthers(files::PresenceFile::PRESENCE_BYTE, 1, files::LockKind::Exclusive);
}

bool SlotFile::peerShowsPresence() {
    // Our own presence lock never meets the question; another open's does.
    return file_.isOpen() && file_.lockedByOthers(files::PresenceFile::PRESENCE_BYTE, 1,
                                                  files::LockKind::Exclusive);
}

bool SlotFile::clearStale() {
    const std::string path = file_.path();
    // The last leaver's way: removed only while nobody else holds the file.
    const bool removed = presence_.leave(pause_.sleepFn());
    open(path);
    return removed;
}

void SlotFile::reportWrite(const std::string& text) {
    if (writeReportArmed_) {
        writeReportArmed_ = false;
        notices_.showCaution(text);
    }
}

void SlotFile::reportRead(const std::string& text) {
    if (readReportArmed_) {
        readReportArmed_ = false;
        notices_.showCaution(text);
    }
}

bool SlotFile::lockForWrite(int slot) {
    for (;;) {
        switch (file_.lock(offsetOf(slot), 4, files::LockKind::Exclusive)) {
            case files::LockResult::Locked:
                return true;
            case files::LockResult::Failed:
                // No lock service at all: waiting would never end. The protocol gives every
                // slot value a single writer at a time, so the write goes ahead unlocked.
                return false;
            case files::LockResult::Busy:
                break;
        }
        pause_.pause();
    }
}

bool SlotFile::writeAttempts(std::int64_t offset, const void* data, std::size_t size) {
    for (int attempt = 1; attempt <= ATTEMPTS; ++attempt) {
        const bool ok = file_.writeAt(offset, data, size) && file_.syncData();
        if (attempt > QUICK_ATTEMPTS) {
            pause_.pause();
        }
        if (ok) {
            return true;
        }
    }
    return false;
}

void SlotFile::writeSlot(int slot, std::int32_t value) {
    if (!validSlot(slot)) {
        return;
    }
    ++slotWrites;
    if (!file_.isOpen()) {
        // There is no file to position in: fail at once instead of waiting for a lock
        // that can never be had.
        reportWrite(slotWriteSeekText());
        return;
    }
    const bool locked = lockForWrite(slot);
    const auto bytes = encode(value);
    if (!writeAttempts(offsetOf(slot), bytes.data(), bytes.size())) {
        reportWrite(slotWriteText());
    }
    if (locked) {
        file_.unlock(offsetOf(slot), 4);
    }
}

// One read attempt. The shared lock around the read is what makes a network file system's
// client fetch the peer's latest write instead of serving its cache; while the peer holds
// the slot for writing the attempt fails and is repeated.
bool SlotFile::readOnce(int slot, std::int32_t& value) {
    std::array<unsigned char, 4> b{};
    const files::LockResult lock = file_.lock(offsetOf(slot), 4, files::LockKind::Shared);
    if (lock == files::LockResult::Busy) {
        return false;
    }
    bool ok = false;
    if (lock == files::LockResult::Locked) {
        ok = file_.readAt(offsetOf(slot), b.data(), b.size());
        file_.unlock(offsetOf(slot), 4);
    } else {
        // No lock service: a descriptor opened for this read alone sees the latest write.
        ok = files::readFresh(file_.path(), offsetOf(slot), b.data(), b.size(), counts_);
    }
    if (ok) {
        value = decode(b);
    }
    return ok;
}

std::optional<std::int32_t> SlotFile::tryReadSlot(int slot) {
    if (!validSlot(slot)) {
        return std::nullopt;
    }
    ++slotReads;
    if (!file_.isOpen()) {
        reportRead(slotReadSeekText());
        return std::nullopt;
    }
    for (int attempt = 1; attempt <= ATTEMPTS; ++attempt) {
        std::int32_t value = 0;
        const bool ok = readOnce(slot, value);
        if (attempt > QUICK_ATTEMPTS) {
            pause_.pause();
        }
        if (ok) {
            return value;
        }
    }
    reportRead(slotReadText());
    return std::nullopt;
}

std::int32_t SlotFile::readSlot(int slot) {
    return tryReadSlot(slot).value_or(SLOT_EMPTY);
}

SlotFile::EntryRead SlotFile::joinEntry(const std::function<EntryDecision(std::int32_t)>& decide,
                                        bool recogniseStale) {
    ++slotReads;
    if (!file_.isOpen()) {
        reportRead(slotReadSeekText());
        return {};
    }
    bool shortFile = false;
    for (int attempt = 1; attempt <= ATTEMPTS; ++attempt) {
        const bool locked = lockForWrite(SLOT_ENTRY);
        // Under our own exclusive lock a plain read is current; a short read means the
        // player who created the file has not written its slots yet.
        std::array<unsigned char, SLOT_FILE_SIZE> block{};
        const long got = file_.readSome(0, block.data(), block.size());
        const bool ok = got == static_cast<long>(block.size());
        shortFile = got >= 0 && !ok;
        EntryRead out;
        if (ok) {
            const std::int32_t entry = decode({block[0], block[1], block[2], block[3]});
            if (recogniseStale && entry >= 1 && !othersPresent()) {
                out.stale = true;
            } else {
                const EntryDecision d = decide(entry);
                if (d.written) {
                    ++slotWrites;
                    const auto bytes = encode(*d.written);
                    if (!writeAttempts(offsetOf(SLOT_ENTRY), bytes.data(), bytes.size())) {
                        reportWrite(slotWriteText());
                    }
                    joined_ = true;
                }
                out.decision = d;
            }
        }
        if (locked) {
            file_.unlock(offsetOf(SLOT_ENTRY), 4);
        }
        if (ok) {
            return out;
        }
        if (attempt > QUICK_ATTEMPTS) {
            pause_.pause();
        } else {
            pause_.sleepMs(0);
        }
    }
    // Still not all seven slots: a creator that died before writing them leaves such a
    // file, and with nobody else holding it nobody ever will write them. (A read that
    // fails, as on a share that refuses it, says nothing about the file.)
    if (recogniseStale && shortFile && !othersPresent()) {
        EntryRead out;
        out.stale = true;
        return out;
    }
    reportRead(slotReadText());
    return {};
}

}  // namespace vomakl
