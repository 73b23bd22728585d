#include <gtest/gtest.h>

#include "platform/files/presence.h"
#include "support.h"

using namespace vomakl;
using namespace vomakl::files;
using vomakl::nettest::TempFolder;

namespace {

constexpr const char* NAME = "S_GAME.INF";

TEST(Presence, FirstToLeaveKeepsTheFileAndTheLastRemovesIt) {
    TempFolder dir;
    PresenceFile a;
    PresenceFile b;
    ASSERT_TRUE(a.open(dir.file(NAME), nullptr, {}));
    EXPECT_TRUE(a.created());
    ASSERT_TRUE(b.open(dir.file(NAME), nullptr, {}));
    EXPECT_FALSE(b.created());
    EXPECT_FALSE(a.leave({}));
    EXPECT_TRUE(dir.has(NAME));
    EXPECT_TRUE(b.file().stillNamedByPath());
    EXPECT_TRUE(b.leave({}));
    EXPECT_FALSE(dir.has(NAME));

    // Whoever comes next starts a new file.
    PresenceFile c;
    ASSERT_TRUE(c.open(dir.file(NAME), nullptr, {}));
    EXPECT_TRUE(c.created());
    EXPECT_TRUE(c.leave({}));
}

TEST(Presence, NewcomerMeetingALeaverOpensTheFileThatFollows) {
    TempFolder dir;
    const std::string path = dir.file(NAME);
    PresenceFile leaver;
    ASSERT_TRUE(leaver.open(path, nullptr, {}));
    // The leaver is in the middle of leaving: it holds presence exclusively, about to
    // remove the file.
    ASSERT_EQ(leaver.file().lock(PresenceFile::PRESENCE_BYTE, 1, LockKind::Exclusive),
              LockResult::Locked);
    PresenceFile newcomer;
    int pauses = 0;
    const auto sleep = [&](int) {
        if (++pauses == 2) {
            removeFile(path, nullptr);
            leaver.file().close();
        }
    };
    ASSERT_TRUE(newcomer.open(path, nullptr, sleep));
    EXPECT_EQ(pauses, 2);
    EXPECT_TRUE(newcomer.created());
    EXPECT_TRUE(newcomer.file().stillNamedByPath());
    EXPECT_TRUE(newcomer.leave({}));
}

TEST(Presence, TwoLeavingAtOnceStillRemoveTheFile) {
    TempFolder dir;
    PresenceFile a;
    PresenceFile b;
    ASSERT_TRUE(a.open(dir.file(NAME), nullptr, {}));
    ASSERT_TRUE(b.open(dir.file(NAME), nullptr, {}));
    // a has begun to leave and holds the turn; b starts leaving meanwhile and must wait its
    // turn instead of giving up on seeing a still there.
    ASSERT_EQ(a.file().lock(PresenceFile::LEAVE_BYTE, 1, LockKind::Exclusive), LockResult::Locked);
    bool aRemoved = true;
    int pauses = 0;
    const auto sleep = [&](int) {
        if (++pauses == 3) {
            aRemoved = a.leave({});
        }
    };
    EXPECT_TRUE(b.leave(sleep));
    EXPECT_FALSE(aRemoved);
    EXPECT_FALSE(dir.has(NAME));
}

TEST(Presence, NeverRemovesAFileThatReplacedItsOwn) {
    TempFolder dir;
    const std::string path = dir.file(NAME);
    PresenceFile a;
    ASSERT_TRUE(a.open(path, nullptr, {}));
    vomakl::nettest::writeBytes(dir.file("other"), "x");
    std::filesystem::rename(dir.file("other"), path);
    EXPECT_FALSE(a.leave({}));
    EXPECT_EQ(vomakl::nettest::readBytes(path), "x");
}

}  // namespace
