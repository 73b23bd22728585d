/*
 * Exercises the file layer on real files in a temporary folder: creating and removing, locks on
 * byte ranges, opens that lock the file until it is closed, and reads at an offset. The other
 * player is played by a second open in the same process, so the tests need locks that belong to
 * the open and not to the process. A lock that conflicts comes back as Busy instead of waiting,
 * which lets a single thread play both sides.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/presence.h"
#include "platform/files/shared_file.h"
#include "support.h"

using namespace vomakl;
using namespace vomakl::files;
using vomakl::nettest::TempFolder;

namespace {

TEST(SharedFile, OpenOrCreateTellsExactlyWhetherItMadeTheFile) {
    TempFolder dir;
    const std::string path = dir.file("S_GAME.INF");
    CreateResult first = openOrCreate(path, nullptr);
    ASSERT_TRUE(first.file.isOpen());
    EXPECT_TRUE(first.created);
    CreateResult second = openOrCreate(path, nullptr);
    ASSERT_TRUE(second.file.isOpen());
    EXPECT_FALSE(second.created);
    // The name goes while first and second still have the old file open; the next call must make a
    // new file all the same.
    ASSERT_TRUE(removeFile(path, nullptr));
    CreateResult third = openOrCreate(path, nullptr);
    EXPECT_TRUE(third.created);
}

TEST(SharedFile, OpenOrCreateFailsWhereNoFileCanBe) {
    TempFolder dir;
    // A folder under the file's own name blocks the second path, while the first fails for want of
    // its parent folder.
    std::filesystem::create_directory(dir.file("S_GAME.INF"));
    const std::string paths[] = {dir.file("missing/S_GAME.INF"), dir.file("S_GAME.INF")};
    for (const auto& p : paths) {
        CreateResult r = openOrCreate(p, nullptr);
        EXPECT_FALSE(r.file.isOpen()) << p;
        EXPECT_NE(r.error, 0) << p;
    }
}

// Two lock requests of 4 bytes each, made through separate opens, and the answer the second one
// gets. Offsets count bytes: a lock at 2 covers 2 to 5 and so collides with one at 4, while a lock
// at 0 ends at 3 and leaves 4 free.
struct LockCase {
    LockKind first;
    std::int64_t firstOffset;
    LockKind second;
    std::int64_t secondOffset;
    LockResult expected;
};

TEST(SharedFile, LocksOfTwoOpensInOneProcessConflictLikeTwoMachines) {
    TempFolder dir;
    const std::string path = dir.file("f");
    const LockCase cases[] = {
        {LockKind::Shared, 0, LockKind::Shared, 0, LockResult::Locked},
        {LockKind::Shared, 0, LockKind::Exclusive, 0, LockResult::Busy},
        {LockKind::Exclusive, 0, LockKind::Shared, 0, LockResult::Busy},
        {LockKind::Exclusive, 0, LockKind::Exclusive, 0, LockResult::Busy},
        {LockKind::Exclusive, 0, LockKind::Exclusive, 4, LockResult::Locked},  // next slot
        {LockKind::Exclusive, 2, LockKind::Exclusive, 4, LockResult::Busy},    // overlap
        // Far beyond the end of a 28-byte file.
        {LockKind::Shared, PresenceFile::PRESENCE_BYTE, LockKind::Exclusive,
         PresenceFile::PRESENCE_BYTE, LockResult::Busy},
    };
    for (const auto& c : cases) {
        // Both opens live for one case only; a lock left over from one case would spoil the next.
        SharedFile a = openFile(path, Access::ReadWrite, true, nullptr);
        SharedFile b = openFile(path, Access::ReadWrite, true, nullptr);
        ASSERT_EQ(a.lock(c.firstOffset, 4, c.first), LockResult::Locked);
        EXPECT_EQ(b.lock(c.secondOffset, 4, c.second), c.expected)
            << c.firstOffset << " " << c.secondOffset;
        // The lock b has just taken itself must not count: with a at 0 and b at 4, b holds its
        // range and still gets false.
        EXPECT_EQ(b.lockedByOthers(c.secondOffset, 4, c.second), c.expected == LockResult::Busy);
    }
}

TEST(SharedFile, ClosingAnotherOpenOfTheFileKeepsALock) {
    // The trap of classic process locks: closing any descriptor dropped them all.
    TempFolder dir;
    const std::string path = dir.file("f");
    SharedFile holder = openFile(path, Access::ReadWrite, true, nullptr);
    ASSERT_EQ(holder.lock(12, 4, LockKind::Exclusive), LockResult::Locked);
    {
        SharedFile passer = openFile(path, Access::Read, false, nullptr);
        ASSERT_TRUE(passer.isOpen());
    }
    SharedFile other = openFile(path, Access::ReadWrite, false, nullptr);
    // Busy here shows that the close of passer left the lock of holder standing; the second try
    // shows that closing holder itself gives it up.
    EXPECT_EQ(other.lock(12, 4, LockKind::Exclusive), LockResult::Busy);
    holder.close();
    EXPECT_EQ(other.lock(12, 4, LockKind::Exclusive), LockResult::Locked);
}

TEST(SharedFile, KnowsWhenItsPathNamesAnotherFileOrNone) {
    TempFolder dir;
    const std::string path = dir.file("f");
    SharedFile a = openFile(path, Access::ReadWrite, true, nullptr);
    EXPECT_TRUE(a.stillNamedByPath());
    vomakl::nettest::writeBytes(dir.file("g"), "new");
    // The rename puts a new file under the path while a still has the old one open, so a must
    // notice that it no longer works on the file others will find there.
    std::filesystem::rename(dir.file("g"), path);
    EXPECT_FALSE(a.stillNamedByPath());
    SharedFile b = openFile(path, Access::ReadWrite, false, nullptr);
    EXPECT_TRUE(b.stillNamedByPath());
    ASSERT_TRUE(removeFile(path, nullptr));
    EXPECT_FALSE(b.stillNamedByPath());
}

TEST(SharedFile, ReadsTellAShortFileFromAnError) {
    TempFolder dir;
    const std::string path = dir.file("f");
    vomakl::nettest::writeBytes(path, "0123456789");
    SharedFile f = openFile(path, Access::Read, false, nullptr);
    char buf[8] = {};
    std::size_t got = 0;
    // From offset 6 a 10-byte file has only 4 of the 8 bytes asked for, so readAt fails but still
    // reports those 4.
    EXPECT_FALSE(f.readAt(6, buf, 8, &got));
    EXPECT_EQ(got, 4u);
    EXPECT_EQ(f.readSome(6, buf, 8), 4);
    EXPECT_EQ(std::string(buf, 4), "6789");
    // Starting past the end gives 0 bytes, which is no error; the closed file below gives -1.
    EXPECT_EQ(f.readSome(20, buf, 8), 0);
    EXPECT_TRUE(f.readAt(0, buf, 8));
    f.close();
    EXPECT_EQ(f.readSome(0, buf, 8), -1);
}

TEST(LockedOpen, KeepsOthersOutFromOpenToClose) {
    TempFolder dir;
    const std::string path = dir.file("SENTE.mes");
    // Reading a file that is not there has a status of its own, apart from Busy. The write open
    // that follows creates the file.
    EXPECT_EQ(openLocked(path, Access::Read, nullptr).status, LockedStatus::Missing);
    LockedOpen writer = openLocked(path, Access::Write, nullptr);
    ASSERT_EQ(writer.status, LockedStatus::Ok);
    EXPECT_EQ(openLocked(path, Access::Read, nullptr).status, LockedStatus::Busy);
    EXPECT_EQ(openLocked(path, Access::Write, nullptr).status, LockedStatus::Busy);
    writer.file.close();
    LockedOpen reader = openLocked(path, Access::Read, nullptr);
    ASSERT_EQ(reader.status, LockedStatus::Ok);
    // A reader keeps writers out as well, until its file is closed.
    EXPECT_EQ(openLocked(path, Access::Write, nullptr).status, LockedStatus::Busy);
}

}  // namespace
