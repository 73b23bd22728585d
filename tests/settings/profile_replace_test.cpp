// How the settings writer meets a file server and a kill: its lock lies beyond the file,
// a refused rename becomes a rewrite in place that a kill cannot tear for readers, and the
// temporary files of killed writers are cleared away once old, and only those.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/profile/profile.h"
#include "platform/profile/profile_store.h"
#include "tests/support/child_process.h"

namespace vomakl::profile {
namespace {

const std::string writer = PROFILE_WRITER;
const std::string START = "[COMMON]\r\nMASUME=10\r\n[Hanako]\r\nSOUND=1\r\n";

std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        out.push_back(e.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Sets an entry's times (not its target's) that many seconds into the past.
void age(const std::string& path, long seconds) {
    const std::time_t t = std::time(nullptr) - seconds;
    const struct timespec times[2] = {{t, 0}, {t, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

TEST(ProfileLock, TheWritersLockLeavesEveryByteAReaderReadsFree) {
    test::TempFolder dir;
    const std::string path = dir.file("S_USER.INF");
    test::writeFile(path, START);
    test::Child child(writer, {"plain", path, "Taro", "0", "1"}, {"PROFILE_WRITER_HOLD_MS=1000"});
    ASSERT_EQ(child.readLine(), "locked");

    // An SMB server refuses reads of a range someone has locked: no lock may cover the
    // text, however large the file may be.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct flock probe {};
    probe.l_type = F_RDLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = static_cast<off_t>(MAX_FILE_SIZE);
    ASSERT_EQ(::fcntl(fd, F_OFD_GETLK, &probe), 0);
    EXPECT_EQ(probe.l_type, F_UNLCK);
    // The lock is there all the same, beyond, and keeps a second writer out.
    probe.l_type = F_RDLCK;
    probe.l_start = static_cast<off_t>(MAX_FILE_SIZE);
    probe.l_len = 0;
    ASSERT_EQ(::fcntl(fd, F_OFD_GETLK, &probe), 0);
    EXPECT_EQ(probe.l_type, F_WRLCK);
    ::close(fd);
    EXPECT_FALSE(writeString(path, "Hanako", "SOUND", "0"));
    EXPECT_EQ(readString(path, "Hanako", "SOUND", "", 16), "1");  // readers still read

    EXPECT_EQ(child.readLine(), "0");
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(readString(path, "Taro", "K0", "", 16), "V0");
}

TEST(ProfileRefusedRename, AWriteIsDoneInPlaceAndLeavesOnlyTheFile) {
    test::TempFolder dir;
    const std::string path = dir.file("S_USER.INF");
    test::writeFile(path, START);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    test::Child child(writer, {"plain", path, "Taro", "0", "3"},
                      {"PROFILE_WRITER_REFUSE_RENAME=1"});
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(test::readFile(path), START + "[Taro]\r\nK0=V0\r\nK1=V1\r\nK2=V2\r\n");
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, rewritten
    EXPECT_EQ(after.st_mode & 07777, 0664u);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"S_USER.INF"});
}

// A writer killed half way through a rewrite in place leaves a torn file, but its whole
// new text beside it: readers read that, and the next write puts it in place first.
TEST(ProfileRefusedRename, AWriterKilledInTheRewriteLeavesTheNewTextForReaders) {
    test::TempFolder dir;
    const std::string path = dir.file("S_USER.INF");
    test::writeFile(path, START);
    test::Child child(writer, {"plain", path, "Taro", "0", "1"},
                      {"PROFILE_WRITER_REFUSE_RENAME=1", "PROFILE_WRITER_TEAR=1"});
    EXPECT_EQ(child.wait(), 9);
    const std::string whole = START + "[Taro]\r\nK0=V0\r\n";
    ASSERT_NE(test::readFile(path), whole);  // torn
    ASSERT_EQ(entries(dir.path()), (std::vector<std::string>{"S_USER.INF", "S_USER.INF.pending"}));

    EXPECT_EQ(readString(path, "Taro", "K0", "", 16), "V0");
    EXPECT_EQ(readString(path, "Hanako", "SOUND", "", 16), "1");
    EXPECT_EQ(readString(path, "COMMON", "MASUME", "", 16), "10");

    ASSERT_TRUE(writeString(path, "Hanako", "SPEED", "5"));
    EXPECT_EQ(test::readFile(path),
              "[COMMON]\r\nMASUME=10\r\n[Hanako]\r\nSOUND=1\r\nSPEED=5\r\n[Taro]\r\nK0=V0\r\n");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"S_USER.INF"});
}

// The other player's program writes without our lock: a file it changed after the cut-off
// rewrite keeps that change, and the rewrite that never finished is dropped.
TEST(ProfileRefusedRename, AFileChangedAfterACutOffRewriteKeepsTheChange) {
    test::TempFolder dir;
    const std::string path = dir.file("S_USER.INF");
    test::writeFile(path, START);
    test::Child child(writer, {"plain", path, "Taro", "0", "1"},
                      {"PROFILE_WRITER_REFUSE_RENAME=1", "PROFILE_WRITER_TEAR=1"});
    EXPECT_EQ(child.wait(), 9);
    const std::string theirs = "[COMMON]\r\nMASUME=8\r\n[Hanako]\r\nSOUND=0\r\n";
    test::writeFile(path, theirs);
    EXPECT_EQ(readString(path, "COMMON", "MASUME", "", 16), "8");
    EXPECT_EQ(readString(path, "Taro", "K0", "", 16), "");
    ASSERT_TRUE(writeString(path, "Hanako", "SPEED", "5"));
    EXPECT_EQ(test::readFile(path), theirs + "SPEED=5\r\n");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"S_USER.INF"});
}

// What a rewrite in place from the old to the new text can leave at each moment, and what
// it cannot.
TEST(ProfileRefusedRename, AHalfRewrittenFileIsToldFromAnotherOne) {
    const std::string image =
        store::pendingImage("[A]\r\nK=old\r\nL=1\r\n", "[A]\r\nK=newer\r\nL=1\r\n");
    const std::optional<store::Pending> p = store::parsePending(image);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->old, "[A]\r\nK=old\r\nL=1\r\n");
    EXPECT_EQ(p->next, "[A]\r\nK=newer\r\nL=1\r\n");
    struct Case {
        std::string file;
        bool midRewrite;
    };
    const Case cases[] = {
        {"[A]\r\nK=old\r\nL=1\r\n", true},    // not begun
        {"[A]\r\nK=nld\r\nL=1\r\n", true},    // one byte in
        {"[A]\r\nK=newer\r\nL=1", true},      // as long as the old text
        {"[A]\r\nK=newer\r\nL=1\r", true},    // beyond the old text's end
        {"[A]\r\nK=newer\r\nL=1\r\n", true},  // done
        {"[A]\r\nK=old\r\nL=2\r\n", false},   // someone else's change
        {"[A]\r\nK=nlx\r\nL=1\r\n", false},
        {"[A]\r\nK=newer\r\nL=9\r\n", false},
        {"", false},
        {"[A]\r\nK=ne", false},  // shorter than the old, not the new
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store::isMidRewrite(c.file, *p), c.midRewrite) << c.file;
    }
    for (const char* bad : {"", "x\nabc", "\nabc", "99\nabc", "1234567890\nabc"}) {
        EXPECT_FALSE(store::parsePending(bad)) << bad;
    }
}

// A pending file that is no regular file is none of ours: it is ignored and removed, and
// what it points to stays as it was.
TEST(ProfileRefusedRename, APlantedPendingLinkIsIgnoredAndRemoved) {
    test::TempFolder dir;
    test::TempFolder outside;
    const std::string path = dir.file("S_USER.INF");
    test::writeFile(path, START);
    test::writeFile(outside.file("victim"), "[Hanako]\r\nSOUND=0\r\n");
    std::filesystem::create_symlink(outside.file("victim"), dir.file("S_USER.INF.pending"));
    EXPECT_EQ(readString(path, "Hanako", "SOUND", "", 16), "1");
    ASSERT_TRUE(writeString(path, "Taro", "SOUND", "1"));
    EXPECT_EQ(test::readFile(path), START + "[Taro]\r\nSOUND=1\r\n");
    EXPECT_EQ(test::readFile(outside.file("victim")), "[Hanako]\r\nSOUND=0\r\n");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"S_USER.INF"});
}

constexpr long HOURS_2 = 2 * 60 * 60;

TEST(ProfileLeftovers, AKilledWritersTemporaryFileGoesOnceItIsOld) {
    test::TempFolder dir;
    const std::string path = dir.file("S_USER.INF");
    test::writeFile(path, START);
    test::Child child(writer, {"plain", path, "Taro", "0", "1"},
                      {"PROFILE_WRITER_DIE_AT_RENAME=1"});
    EXPECT_EQ(child.wait(), 9);
    std::vector<std::string> names = entries(dir.path());
    ASSERT_EQ(names.size(), 2u);
    const std::string leftover = dir.file(names[1]);
    ASSERT_EQ(names[1].substr(0, 11), "S_USER.INF.");
    EXPECT_EQ(test::readFile(path), START);  // the old text, untouched

    // Young, it may still be a live writer's on a machine whose lock we cannot see.
    ASSERT_TRUE(writeString(path, "Taro", "SOUND", "1"));
    EXPECT_EQ(entries(dir.path()), names);
    age(leftover, HOURS_2);
    ASSERT_TRUE(writeString(path, "Taro", "SOUND", "0"));
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"S_USER.INF"});
}

TEST(ProfileLeftovers, OnlyOldRegularFilesOfTheExactPatternGo) {
    test::TempFolder dir;
    test::TempFolder outside;
    const std::string path = dir.file("S_USER.INF");
    test::writeFile(path, START);
    test::writeFile(outside.file("victim"), "keep");
    struct Entry {
        const char* name;
        const char* kind;  // file, link, folder, fifo, hardlink
        bool removed;
    };
    const Entry cases[] = {
        {"S_USER.INF.a1B2c3", "file", true},  {"S_USER.INF.ZZZZZZ", "file", true},
        {"S_USER.INF.q1w2e3", "link", false}, {"S_USER.INF.d1r2x3", "folder", false},
        {"S_USER.INF.f1f0f0", "fifo", false}, {"S_USER.INF.h4rd11", "hardlink", false},
        {"S_USER.INF.abc12", "file", false},  {"S_USER.INF.abc1234", "file", false},
        {"S_USER.INF.ab-123", "file", false}, {"s_user.inf.abc123", "file", false},
        {"X_USER.INF.abc123", "file", false}, {"S_USER.INFxabc123", "file", false},
    };
    for (const Entry& e : cases) {
        const std::string at = dir.file(e.name);
        const std::string kind = e.kind;
        if (kind == "file") {
            test::writeFile(at, "x");
        } else if (kind == "link") {
            std::filesystem::create_symlink(outside.file("victim"), at);
        } else if (kind == "folder") {
            std::filesystem::create_directory(at);
        } else if (kind == "fifo") {
            ASSERT_EQ(::mkfifo(at.c_str(), 0666), 0);
        } else {
            std::filesystem::create_hard_link(outside.file("victim"), at);
        }
        age(at, HOURS_2);
    }
    ASSERT_TRUE(writeString(path, "Taro", "SOUND", "1"));
    for (const Entry& e : cases) {
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(dir.file(e.name))),
                  !e.removed)
            << e.name;
    }
    EXPECT_EQ(test::readFile(outside.file("victim")), "keep");
    EXPECT_EQ(readString(path, "Taro", "SOUND", "", 16), "1");
}

}  // namespace
}  // namespace vomakl::profile
