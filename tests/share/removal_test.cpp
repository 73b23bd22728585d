// Removing what the other player may hold or write again, where the folder removes open
// files (a local disk) and where it refuses to (an SMB share, played by the test seam).

#include <gtest/gtest.h>

#include <optional>

#include "platform/files/presence.h"
#include "platform/files/removal.h"
#include "platform/files/shared_file.h"
#include "tests/net/support.h"
#include "tests/support/share_semantics.h"

using namespace vomakl;
using namespace vomakl::files;
using vomakl::nettest::readBytes;
using vomakl::nettest::TempFolder;
using vomakl::nettest::writeBytes;
using vomakl::test::ShareSemantics;

namespace {

// The peer writes its file again, in place, as a writer of this game does.
void peerWrites(const std::string& path, const std::string& bytes) {
    LockedOpen out = openLocked(path, Access::Write, nullptr);
    ASSERT_EQ(out.status, LockedStatus::Ok);
    ASSERT_TRUE(out.file.writeAt(0, bytes.data(), bytes.size()));
    ASSERT_TRUE(out.file.sync());
}

LockedOpen readLocked(const std::string& path) {
    LockedOpen in = openLocked(path, Access::Read, nullptr);
    EXPECT_EQ(in.status, LockedStatus::Ok);
    return in;
}

TEST(RemovalAfterARead, TheFileReadGoesWhereverItLies) {
    for (const bool share : {false, true}) {
        TempFolder dir;
        const std::string path = dir.file("GOTE.mes");
        writeBytes(path, "message one");
        std::optional<ShareSemantics> smb;
        if (share) {
            smb.emplace();
        }
        OpCounts ops;
        LockedOpen in = openLocked(path, Access::Read, &ops);
        ASSERT_EQ(in.status, LockedStatus::Ok);
        EXPECT_EQ(removeHeldFile(in.file, nullptr), Removal::Removed) << share;
        EXPECT_FALSE(in.file.isOpen());
        EXPECT_TRUE(dir.names().empty()) << share;
        // Where open files can be removed, the file goes while it is still held, and
        // nothing is ever moved.
        EXPECT_EQ(ops.renames, share ? 1u : 0u);
        EXPECT_EQ(ops.unlinks, share ? 2u : 1u);
        if (share) {
            EXPECT_EQ(smb->refusals, 1);
        }
    }
}

// The peer writes its next file the moment the reader has let go of the one it read:
// before the reader moves it aside, or once it lies aside.
TEST(RemovalAfterARead, ANewerFileOfThePeerIsNeverRemoved) {
    struct Case {
        const char* moment;
        const char* op;
        bool aside;  // the path the hook waits for: the file's own, or the private name
        Removal expected;
    };
    const Case cases[] = {
        {"before the move aside", "rename", false, Removal::KeptNewer},
        {"while the old one lies aside", "unlink", true, Removal::Removed},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        const std::string path = dir.file("SENTE.mes");
        writeBytes(path, "message one");
        ShareSemantics smb;
        bool wrote = false;
        smb.before = [&](const std::string& op, const std::string& p) {
            if (!wrote && op == c.op && p == (c.aside ? asidePath(path) : path)) {
                wrote = true;
                peerWrites(path, "message two");
            }
        };
        LockedOpen in = readLocked(path);
        EXPECT_EQ(removeHeldFile(in.file, nullptr), c.expected) << c.moment;
        EXPECT_TRUE(wrote) << c.moment;
        EXPECT_EQ(readBytes(path), "message two") << c.moment;
        EXPECT_EQ(dir.names(), std::vector<std::string>{"SENTE.mes"}) << c.moment;
    }
}

// A peer that holds the file for a moment is waited for; one that never lets go keeps it,
// untouched.
TEST(RemovalAfterARead, AShareThatRefusesForAMomentIsAskedAgain) {
    for (const int heldForPauses : {3, 1000}) {
        TempFolder dir;
        const std::string path = dir.file("GOTE.kan");
        writeBytes(path, "fleet");
        ShareSemantics smb;
        std::optional<SharedFile> peer;
        smb.before = [&](const std::string& op, const std::string& p) {
            if (!peer && op == "rename" && p == path) {
                peer = openFile(path, Access::Write, false, nullptr);
            }
        };
        int pauses = 0;
        const PauseFn pause = [&](int ms) {
            EXPECT_GE(ms, 1);
            if (++pauses == heldForPauses) {
                peer->close();
            }
        };
        LockedOpen in = readLocked(path);
        const Removal r = removeHeldFile(in.file, pause);
        if (heldForPauses < 10) {
            EXPECT_EQ(r, Removal::Removed);
            EXPECT_EQ(pauses, heldForPauses);
            EXPECT_TRUE(dir.names().empty());
        } else {
            EXPECT_EQ(r, Removal::Failed);
            EXPECT_EQ(readBytes(path), "fleet");
            EXPECT_EQ(dir.names(), std::vector<std::string>{"GOTE.kan"});
        }
    }
}

// Someone swaps the file for a link once the reader has let go: the link is moved aside,
// never followed, and put back as it was.
TEST(RemovalAfterARead, ALinkPlantedAfterTheReadIsPutBackUnfollowed) {
    TempFolder dir;
    const std::string path = dir.file("GOTE.mes");
    const std::string target = dir.file("precious.txt");
    writeBytes(path, "message");
    writeBytes(target, "message");  // even the same bytes as the file read
    ShareSemantics smb;
    bool planted = false;
    smb.before = [&](const std::string& op, const std::string& p) {
        if (!planted && op == "rename" && p == path) {
            planted = true;
            std::filesystem::remove(path);
            std::filesystem::create_symlink(target, path);
        }
    };
    LockedOpen in = readLocked(path);
    EXPECT_EQ(removeHeldFile(in.file, nullptr), Removal::KeptNewer);
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(readBytes(target), "message");
    EXPECT_FALSE(std::filesystem::exists(asidePath(path)));
}

struct Leaver {
    explicit Leaver(const std::string& path) { EXPECT_TRUE(presence.open(path, nullptr, nullptr)); }
    PresenceFile presence;
};

TEST(RemovalOnLeaving, TheLastLeaverRemovesTheSlotFileWhereverItLies) {
    for (const bool share : {false, true}) {
        TempFolder dir;
        const std::string path = dir.file("S_GAME.INF");
        std::optional<ShareSemantics> smb;
        if (share) {
            smb.emplace();
        }
        Leaver a(path);
        Leaver b(path);
        EXPECT_FALSE(a.presence.leave(nullptr)) << share;
        EXPECT_TRUE(dir.has("S_GAME.INF")) << share;
        EXPECT_TRUE(b.presence.leave(nullptr)) << share;
        EXPECT_TRUE(dir.names().empty()) << share;
    }
}

// On a share the last leaver closes before it removes: a newcomer that opens the file in
// that moment keeps it, and removes it itself when it leaves alone.
TEST(RemovalOnLeaving, ANewcomerWhoOpenedTheFileInBetweenKeepsIt) {
    TempFolder dir;
    const std::string path = dir.file("S_GAME.INF");
    ShareSemantics smb;
    Leaver last(path);
    ASSERT_TRUE(last.presence.file().writeAt(0, "slots", 5));
    std::optional<Leaver> newcomer;
    int unlinks = 0;
    smb.before = [&](const std::string& op, const std::string& p) {
        // The first removal is tried while the file is held; the next comes after closing.
        if (op == "unlink" && p == path && ++unlinks == 2) {
            newcomer.emplace(path);
        }
    };
    EXPECT_FALSE(last.presence.leave(nullptr));
    ASSERT_TRUE(newcomer);
    EXPECT_FALSE(newcomer->presence.created());
    EXPECT_TRUE(newcomer->presence.file().stillNamedByPath());
    EXPECT_EQ(readBytes(path), "slots");
    smb.before = nullptr;
    EXPECT_TRUE(newcomer->presence.leave(nullptr));
    EXPECT_TRUE(dir.names().empty());
}

}  // namespace
