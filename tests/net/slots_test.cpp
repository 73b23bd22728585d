/*
 * Takes the slot file S_GAME.INF through the steps of a match: open or create it, enter through
 * its entry slot, then pass flags in the other slots. The file is seven 32-bit values, slot n at
 * byte 4 * n. openSlotFile comes before enterMatch, which settles the roles from the entry slot.
 * Each Player has a session, recorded notices and a sleep that only counts, so the retry tests can
 * check the number of pauses and use a pause as the moment when the peer lets go of its lock.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "net/match.h"
#include "net/slots.h"
#include "platform/files/shared_file.h"
#include "support.h"

using namespace vomakl;
using vomakl::nettest::Player;
using vomakl::nettest::TempFolder;

namespace {

// Lays the values out lowest byte first by shifting, so the expected bytes do not depend on the
// machine's own byte order: 0x01020304 becomes 04 03 02 01.
std::string slotBytes(std::initializer_list<std::int32_t> values) {
    std::string out;
    for (std::int32_t v : values) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int k = 0; k < 4; ++k) {
            out.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
        }
    }
    return out;
}

std::string emptySlots() {
    return slotBytes(
        {SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY});
}

TEST(SlotFile, NewFileHoldsSevenEmptySlotsLittleEndian) {
    TempFolder dir;
    Player p(dir.str());
    ASSERT_TRUE(openSlotFile(p.session));
    EXPECT_TRUE(p.session.slots.wasCreated());
    EXPECT_EQ(nettest::readBytes(dir.file("S_GAME.INF")), emptySlots());
    p.session.slots.writeSlot(3, 0x01020304);
    p.session.slots.writeSlot(6, -2);
    // Slot 3 starts at byte 12, and slot 6, the last, at byte 24.
    const std::string bytes = nettest::readBytes(dir.file("S_GAME.INF"));
    EXPECT_EQ(bytes.substr(12, 4), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(bytes.substr(24, 4), std::string("\xfe\xff\xff\xff", 4));
    EXPECT_EQ(p.session.slots.readSlot(3), 0x01020304);
    EXPECT_TRUE(p.notices.cautions.empty());
}

// Result 1 means joined, 0 no room. An empty entry slot makes the newcomer SENTE and becomes 0;
// another value below 1 makes it GOTE and becomes 1. With 1 or more in a held file there is no
// room and the slot stays as it is, though the roles are still set to GOTE against SENTE.
struct JoinCase {
    const char* what;
    bool existing;       // a slot file is there already
    bool held;           // and another program holds it open
    // Not used when existing is false, since no file is written then.
    std::int32_t entry;  // its SLOT_ENTRY
    int result;
    int ownRole;
    int peerRole;
    std::int32_t entryAfter;  // SLOT_ENTRY after joining
};

TEST(MatchEntry, RoleFollowsTheEntrySlot) {
    const JoinCase cases[] = {
        {"new file", false, false, 0, 1, SENTE, GOTE, 0},
        {"left by a crash, empty", true, false, SLOT_EMPTY, 1, SENTE, GOTE, 0},
        {"SENTE waiting", true, true, 0, 1, GOTE, SENTE, 1},
        {"two there", true, true, 1, 0, GOTE, SENTE, 1},
        {"foreign large value", true, true, 77, 0, GOTE, SENTE, 77},
        {"other value below 1", true, false, -5, 1, GOTE, SENTE, 1},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        files::PresenceFile holder;
        if (c.existing) {
            nettest::writeBytes(dir.file("S_GAME.INF"),
                                slotBytes({c.entry, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY,
                                           SLOT_EMPTY, SLOT_EMPTY}));
        }
        // The full cases need a holder: with nobody holding the file, enterMatch would take an
        // entry of 1 or 77 as left over, clear the file and join as SENTE.
        if (c.held) {
            ASSERT_TRUE(holder.open(dir.file("S_GAME.INF"), nullptr, {}));
        }
        Player p(dir.str());
        ASSERT_TRUE(openSlotFile(p.session));
        EXPECT_EQ(p.session.slots.wasCreated(), !c.existing) << c.what;
        // Asked before enterMatch, because joining changes the slot it depends on: in the waiting
        // case from 0 to 1, the value for two players.
        EXPECT_EQ(entryFull(p.session), c.result == 0) << c.what;
        const EntryDecision d = enterMatch(p.session);
        EXPECT_EQ(d.result, c.result) << c.what;
        EXPECT_EQ(d.full, c.result == 0) << c.what;
        EXPECT_FALSE(d.unreadable) << c.what;
        EXPECT_EQ(p.session.ownRole, c.ownRole) << c.what;
        EXPECT_EQ(p.session.peerRole, c.peerRole) << c.what;
        EXPECT_EQ(nettest::readBytes(dir.file("S_GAME.INF")).substr(0, 4),
                  slotBytes({c.entryAfter}))
            << c.what;
        EXPECT_TRUE(p.notices.cautions.empty()) << c.what;
        // Who joined holds the file; who found no room has let go of it already.
        EXPECT_EQ(p.session.slots.isOpen(), c.result == 1) << c.what;
    }
}

TEST(MatchEntry, SecondPlayerIsGoteAndAThirdFindsNoRoom) {
    TempFolder dir;
    Player a(dir.str());
    Player b(dir.str());
    Player c(dir.str());
    // Having the file open takes no place in the match: b still joins as the second to enter,
    // although c has opened the file too.
    for (Player* p : {&a, &b, &c}) {
        ASSERT_TRUE(openSlotFile(p->session));
    }
    EXPECT_EQ(enterMatch(a.session).result, 1);
    EXPECT_EQ(enterMatch(b.session).result, 1);
    EXPECT_EQ(enterMatch(c.session).result, 0);
    EXPECT_EQ(a.session.ownRole, SENTE);
    EXPECT_EQ(b.session.ownRole, GOTE);
    EXPECT_EQ(b.session.peerRole, SENTE);
}

TEST(MatchEntry, ComputerMatchClosesTheFolderToOthers) {
    TempFolder dir;
    Player a(dir.str());
    ASSERT_TRUE(openSlotFile(a.session));
    ASSERT_EQ(enterMatch(a.session).result, 1);  // joined as SENTE first
    // Joining alone leaves 0 in the entry slot, which would let b in as GOTE. After this call b
    // must find the folder full.
    chooseComputerMatch(a.session);
    EXPECT_FALSE(a.session.networkMode);
    EXPECT_EQ(a.session.ownRole, SENTE);
    EXPECT_EQ(a.session.peerRole, GOTE);
    Player b(dir.str());
    ASSERT_TRUE(openSlotFile(b.session));
    EXPECT_TRUE(entryFull(b.session));
    EXPECT_EQ(enterMatch(b.session).result, 0);
}

TEST(SlotFile, UnusableFileFailsAtOnceAndReportsOncePerKind) {
    TempFolder dir;
    // One folder does not exist at all; in the other, a folder sits where the slot file should be.
    std::filesystem::create_directory(dir.file("blocked"));
    std::filesystem::create_directory(dir.file("blocked/S_GAME.INF"));
    const std::string folders[] = {dir.file("missing"), dir.file("blocked")};
    for (const auto& folder : folders) {
        Player p(folder);
        EXPECT_FALSE(openSlotFile(p.session)) << folder;
        // Three writes and three reads fail here, and enterMatch fails after them, yet only two
        // cautions may come out: one for writing and one for reading, in the order they first
        // happened.
        for (int i = 0; i < 3; ++i) {
            p.session.slots.writeSlot(volleySlot(SENTE), FLAG_READY);
            EXPECT_EQ(p.session.slots.readSlot(volleySlot(GOTE)), SLOT_EMPTY);
        }
        const EntryDecision d = enterMatch(p.session);
        EXPECT_EQ(d.result, 0) << folder;
        EXPECT_TRUE(d.unreadable) << folder;
        // An entry that cannot be read counts as full, so a caller who asks only this is turned
        // away too; d.unreadable tells the two apart.
        EXPECT_TRUE(entryFull(p.session)) << folder;
        EXPECT_EQ(p.sleep.calls, 0) << folder;  // nothing ever waited
        ASSERT_EQ(p.notices.cautions.size(), 2u) << folder;
        EXPECT_EQ(p.notices.cautions[0], slotWriteSeekText());
        EXPECT_EQ(p.notices.cautions[1], slotReadSeekText());
        // False means that no file was removed.
        EXPECT_FALSE(closeSlotFile(p.session));
    }
}

TEST(SlotFile, ReadWhoseAttemptsAllFailYieldsNoFlagAndNoMessage) {
    TempFolder dir;
    // A damaged file that ends in the middle of slot 4.
    nettest::writeBytes(dir.file("S_GAME.INF"), emptySlots().substr(0, 18));
    Player p(dir.str());
    ASSERT_TRUE(openSlotFile(p.session));
    const std::int32_t v = p.session.slots.readSlot(volleySlot(GOTE));
    EXPECT_NE(v, FLAG_READY);
    EXPECT_EQ(v, SLOT_EMPTY);  // a message flag is "waiting" when it is not SLOT_EMPTY
    // tryReadSlot keeps a failed read apart from an empty slot, where readSlot gives SLOT_EMPTY
    // for both.
    EXPECT_FALSE(p.session.slots.tryReadSlot(messageSlot(GOTE)).has_value());
    // 100 attempts each, the 6th to the 100th followed by a pause.
    EXPECT_EQ(p.sleep.calls, 2 * 95);
    ASSERT_EQ(p.notices.cautions.size(), 1u);
    EXPECT_EQ(p.notices.cautions[0], slotReadText());
}

TEST(SlotFile, LockedSlotIsWrittenAsSoonAsThePeersLockGoes) {
    TempFolder dir;
    Player p(dir.str());
    ASSERT_TRUE(openSlotFile(p.session));
    files::SharedFile peer =
        files::openFile(dir.file("S_GAME.INF"), files::Access::ReadWrite, false, nullptr);
    // Locks just the four bytes of this slot, as the peer would while using it.
    ASSERT_EQ(peer.lock(4 * volleySlot(SENTE), 4, files::LockKind::Exclusive),
              files::LockResult::Locked);
    const std::string before = nettest::readBytes(dir.file("S_GAME.INF"));
    // Runs inside writeSlot, at each of its pauses: the file must stay unchanged while the lock
    // stands, and the fourth pause releases it.
    p.sleep.onSleep = [&](int calls) {
        EXPECT_EQ(nettest::readBytes(dir.file("S_GAME.INF")), before) << "written too early";
        if (calls == 4) {
            peer.unlock(4 * volleySlot(SENTE), 4);
        }
    };
    p.session.slots.writeSlot(volleySlot(SENTE), FLAG_READY);
    // A later pause would compare the file, changed by now, with the old bytes.
    p.sleep.onSleep = nullptr;
    // The attempt after the fourth pause succeeds, and a successful write adds no pause of its
    // own.
    EXPECT_EQ(p.sleep.calls, 4);
    EXPECT_EQ(p.session.slots.readSlot(volleySlot(SENTE)), FLAG_READY);
    EXPECT_TRUE(p.notices.cautions.empty());
}

TEST(SlotFile, ReadRetriesWhileThePeerWritesTheSlot) {
    TempFolder dir;
    Player p(dir.str());
    ASSERT_TRUE(openSlotFile(p.session));
    // Written before the peer locks the slot, since the lock would hold up this write as well.
    p.session.slots.writeSlot(fleetSlot(GOTE), FLAG_READY);
    files::SharedFile peer =
        files::openFile(dir.file("S_GAME.INF"), files::Access::ReadWrite, false, nullptr);
    ASSERT_EQ(peer.lock(4 * fleetSlot(GOTE), 4, files::LockKind::Exclusive),
              files::LockResult::Locked);
    p.sleep.onSleep = [&](int calls) {
        if (calls == 2) {
            peer.unlock(4 * fleetSlot(GOTE), 4);
        }
    };
    // Five quick attempts, then pauses; the seventh attempt gets through.
    EXPECT_EQ(p.session.slots.readSlot(fleetSlot(GOTE)), FLAG_READY);
    EXPECT_EQ(p.sleep.calls, 3);  // the pause after the successful 7th attempt too
}

}  // namespace
