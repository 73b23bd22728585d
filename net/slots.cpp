#include "net/slots.h"

#include <array>

#include "platform/text.h"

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

bool SlotFile::open(const std::string& path) {
    created_ = false;
    if (!presence_.open(path, counts_, pause_.sleepFn())) {
        return false;
    }
    created_ = presence_.created();
    if (created_) {
        for (int i = 0; i < SLOT_COUNT; ++i) {
            writeSlot(i, SLOT_EMPTY);
        }
    }
    return true;
}

bool SlotFile::close() {
    created_ = false;
    return presence_.leave(pause_.sleepFn());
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

bool SlotFile::writeAttempts(int slot, std::int32_t value) {
    const auto bytes = encode(value);
    for (int attempt = 1; attempt <= ATTEMPTS; ++attempt) {
        const bool ok =
            file_.writeAt(offsetOf(slot), bytes.data(), bytes.size()) && file_.syncData();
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
    if (!writeAttempts(slot, value)) {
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

std::optional<EntryDecision> SlotFile::joinEntry(
    const std::function<EntryDecision(std::int32_t)>& decide) {
    ++slotReads;
    if (!file_.isOpen()) {
        reportRead(slotReadSeekText());
        return std::nullopt;
    }
    for (int attempt = 1; attempt <= ATTEMPTS; ++attempt) {
        const bool locked = lockForWrite(SLOT_ENTRY);
        std::array<unsigned char, 4> b{};
        // Under our own exclusive lock a plain read is current; a short read means the
        // player who created the file has not written its first slot yet.
        const bool ok = file_.readAt(offsetOf(SLOT_ENTRY), b.data(), b.size());
        if (ok) {
            const EntryDecision d = decide(decode(b));
            if (d.written) {
                ++slotWrites;
                if (!writeAttempts(SLOT_ENTRY, *d.written)) {
                    reportWrite(slotWriteText());
                }
            }
            if (locked) {
                file_.unlock(offsetOf(SLOT_ENTRY), 4);
            }
            return d;
        }
        if (locked) {
            file_.unlock(offsetOf(SLOT_ENTRY), 4);
        }
        if (attempt > QUICK_ATTEMPTS) {
            pause_.pause();
        } else {
            pause_.sleepMs(0);
        }
    }
    reportRead(slotReadText());
    return std::nullopt;
}

}  // namespace vomakl
