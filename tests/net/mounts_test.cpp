// Which mounts keep byte-range locks on this machine, from mount tables as the kernel writes
// them (fixtures/mountinfo).

#include <gtest/gtest.h>

#include "platform/mounts/mounts.h"
#include "support.h"

using namespace vomakl;

namespace {

std::string fixture(const std::string& name) {
    return nettest::readBytes(std::string(VOMAKL_NET_FIXTURES) + "/mountinfo/" + name);
}

struct MountCase {
    const char* path;
    std::optional<int> mountId;
    const char* mountPoint;
    const char* fsType;
    const char* reason;  // empty: the locks reach the server (or there is only this machine)
};

void check(const std::string& table, const MountCase& c) {
    const auto m = files::mountLocksFor(table, c.mountId, c.path);
    ASSERT_TRUE(m.has_value()) << c.path;
    EXPECT_EQ(m->mountPoint, c.mountPoint) << c.path;
    EXPECT_EQ(m->fsType, c.fsType) << c.path;
    EXPECT_EQ(m->reason, c.reason) << c.path;
    EXPECT_EQ(m->local, std::string(c.reason) != "") << c.path;
}

TEST(MountLocks, EachKindOfShareByItsOptions) {
    const std::string table = fixture("shares.txt");
    const MountCase cases[] = {
        {"/home/taro/vomakl", std::nullopt, "/", "ext4", ""},
        {"/srv/nfs3/vomakl", std::nullopt, "/srv/nfs3", "nfs", ""},
        {"/srv/nfs3-nolock/vomakl", std::nullopt, "/srv/nfs3-nolock", "nfs", "nolock"},
        {"/srv/nfs4", std::nullopt, "/srv/nfs4", "nfs4", ""},
        {"/srv/nfs4-posix/a/b", std::nullopt, "/srv/nfs4-posix", "nfs4", "local_lock=posix"},
        // Only whole-file locks stay local; the game's byte ranges still reach the server.
        {"/srv/nfs4-flock/a", std::nullopt, "/srv/nfs4-flock", "nfs4", ""},
        {"/mnt/smb/vomakl", std::nullopt, "/mnt/smb", "cifs", ""},
        {"/mnt/smb-nobrl/vomakl", std::nullopt, "/mnt/smb-nobrl", "cifs", "nobrl"},
        {"/mnt/smb3-nobrl", std::nullopt, "/mnt/smb3-nobrl", "smb3", "nobrl"},
        {"/home/taro/sshfs/vomakl", std::nullopt, "/home/taro/sshfs", "fuse.sshfs", "fuse"},
        {"/run/user/1000/gvfs/smb-share:server=box,share=games", std::nullopt,
         "/run/user/1000/gvfs", "fuse.gvfsd-fuse", "fuse"},
        {"/mnt/gluster/vomakl", std::nullopt, "/mnt/gluster", "fuse.glusterfs", ""},
        {"/media/usb/vomakl", std::nullopt, "/media/usb", "fuseblk", ""},
        // A name that only begins like a mount point is not under it.
        {"/srv/nfs3x/vomakl", std::nullopt, "/", "ext4", ""},
        // By the mount's id, whatever the path says.
        {"/anywhere", 41, "/srv/nfs3-nolock", "nfs", "nolock"},
    };
    for (const auto& c : cases) {
        check(table, c);
    }
}

TEST(MountLocks, HiddenMountsEscapedNamesAndBrokenLines) {
    const std::string table = fixture("hidden.txt");
    const MountCase cases[] = {
        // A later mount over /mnt/share hides both earlier ones; only the id tells the
        // truth under it, the path falls back to the longest mount point.
        {"/mnt/share/games/v", 72, "/mnt/share", "cifs", "nobrl"},
        {"/mnt/share/games/v", std::nullopt, "/mnt/share/games", "nfs4", ""},
        {"/mnt/share/other", std::nullopt, "/mnt/share", "cifs", "nobrl"},
        // An id the table does not hold: the path decides.
        {"/mnt/share/other", 999, "/mnt/share", "cifs", "nobrl"},
        {"/mnt/game folder/v", std::nullopt, "/mnt/game folder", "cifs", "nobrl"},
        // The line with a broken id is skipped.
        {"/mnt/bad/v", std::nullopt, "/", "ext4", ""},
    };
    for (const auto& c : cases) {
        check(table, c);
    }
}

TEST(MountLocks, NothingFitsNothingIsClaimed) {
    EXPECT_FALSE(files::mountLocksFor("", std::nullopt, "/home").has_value());
    EXPECT_FALSE(files::mountLocksFor("garbage\n\n- - -\n", 3, "/home").has_value());
    EXPECT_FALSE(files::mountLocksFor(fixture("shares.txt"), std::nullopt, "relative/path"));
}

// This machine's own table: the test's temporary folder lies on some mount, found by id.
TEST(MountLocks, TheRealTableFindsTheFoldersMount) {
    nettest::TempFolder dir;
    const auto m = files::folderMountLocks(dir.str());
    ASSERT_TRUE(m.has_value());
    EXPECT_FALSE(m->fsType.empty());
    EXPECT_EQ(dir.str().rfind(m->mountPoint == "/" ? "/" : m->mountPoint, 0), 0u) << m->mountPoint;
    EXPECT_FALSE(files::folderMountLocks(dir.file("missing")).has_value());
}

}  // namespace
