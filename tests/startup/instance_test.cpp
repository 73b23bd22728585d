// One instance per session, with real processes.

#include <gtest/gtest.h>

#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <string>

#include "platform/instance/instance.h"
#include "tests/support/child_process.h"

namespace vomakl::instance {
namespace {

// The program each child runs. It prints its guard state as one line and holds the guard until its
// input ends, so a test can control how long the guard lives.
const std::string holder = INSTANCE_HOLDER;

// Each readLine blocks until that child has tried for the guard. This fixes the order of the
// starts without any sleeping.
TEST(InstanceGuard, ASecondStartInTheSessionFindsTheFirstUntilItEnds) {
    test::TempFolder runtime;
    // A private runtime folder gives these children a session of their own, apart from a game
    // running on the same machine.
    const std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + runtime.path()};

    test::Child first(holder, {}, env);
    ASSERT_EQ(first.readLine(), "held");

    test::Child second(holder, {}, env);
    EXPECT_EQ(second.readLine(), "other");
    // The holder reads its input until it ends, so waiting without closing it first would block
    // forever.
    second.closeStdin();
    EXPECT_EQ(second.wait(), 0);

    test::Child third(holder, {}, env);  // the second start did not disturb the first
    EXPECT_EQ(third.readLine(), "other");

    test::TempFolder otherSession;  // another session is not affected
    test::Child elsewhere(holder, {}, {"XDG_RUNTIME_DIR=" + otherSession.path()});
    EXPECT_EQ(elsewhere.readLine(), "held");

    first.kill(SIGKILL);  // however the first ends, the kernel drops its guard
    // The signal only starts the end of the process. Waiting for it ensures that its descriptors
    // are closed before the fourth start tries the lock. The expected value is 128 + 9 = 137.
    EXPECT_EQ(first.wait(), 128 + SIGKILL);
    test::Child fourth(holder, {}, env);
    EXPECT_EQ(fourth.readLine(), "held");
}

TEST(InstanceGuard, GuardsInOneProcessConflictAndEndWithTheirObject) {
    test::TempFolder dir;
    const std::string lock = dir.file("guard.lock");
    // The optional lets the test destroy this guard at a chosen point.
    std::optional<InstanceGuard> a(InstanceGuard::acquireAt(lock));
    EXPECT_EQ(a->state(), InstanceGuard::State::Held);
    EXPECT_TRUE(InstanceGuard::acquireAt(lock).otherInstanceRuns());
    InstanceGuard moved = std::move(*a);
    a.reset();
    // Destroying the moved-from guard must not free the lock, which now belongs to the new object.
    EXPECT_TRUE(InstanceGuard::acquireAt(lock).otherInstanceRuns());
    { InstanceGuard gone = std::move(moved); }
    EXPECT_EQ(InstanceGuard::acquireAt(lock).state(), InstanceGuard::State::Held);
}

TEST(InstanceGuard, NoGuardWhereNoneCanBeSetUp) {
    test::TempFolder dir;
    EXPECT_EQ(InstanceGuard::acquireAt(dir.file("missing/guard.lock")).state(),
              InstanceGuard::State::Unavailable);
    std::filesystem::create_symlink(dir.file("target"), dir.file("link.lock"));
    EXPECT_EQ(InstanceGuard::acquireAt(dir.file("link.lock")).state(),
              InstanceGuard::State::Unavailable);
    // The link points to a file that does not exist, so an open that followed it could have
    // created the target.
    EXPECT_FALSE(std::filesystem::exists(dir.file("target")));
    // Only root may give a file to another user, so other users skip this part.
    if (::geteuid() == 0) {  // a file of another user, as one planted in /tmp would be
        test::writeFile(dir.file("foreign.lock"), "");
        ASSERT_EQ(::chown(dir.file("foreign.lock").c_str(), 12345, 12345), 0);
        EXPECT_EQ(InstanceGuard::acquireAt(dir.file("foreign.lock")).state(),
                  InstanceGuard::State::Unavailable);
    }
}

// A null, empty or relative folder falls back to /tmp. That folder is shared, so the user number
// goes into the file name.
TEST(InstanceGuard, LockFileLocation) {
    EXPECT_EQ(lockFilePath("/run/user/1000", 1000), "/run/user/1000/h_VOMAK_PrevInstance.lock");
    EXPECT_EQ(lockFilePath("/run/user/1000/", 1000), "/run/user/1000/h_VOMAK_PrevInstance.lock");
    EXPECT_EQ(lockFilePath(nullptr, 1000), "/tmp/h_VOMAK_PrevInstance-1000.lock");
    EXPECT_EQ(lockFilePath("", 42), "/tmp/h_VOMAK_PrevInstance-42.lock");
    EXPECT_EQ(lockFilePath("relative/dir", 42), "/tmp/h_VOMAK_PrevInstance-42.lock");
}

}  // namespace
}  // namespace vomakl::instance
