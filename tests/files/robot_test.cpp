// The robot player on a folder prepared against it: it neither hangs on a FIFO nor writes
// through a link, and ends as its failure paths say, within its --timeout.

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "tests/files/hostile_folder.h"

namespace vomakl::filetest {
namespace {

constexpr int EXIT_NO_MATCH = 2;
constexpr int EXIT_TIMEOUT = 3;

// Runs the robot on folder with a two-second timeout; kills it when it has not ended after
// thirty, which then fails the test.
int runRobot(const std::string& folder, bool& killed) {
    test::Child robot(VOMAKL_ROBOT, {"--timeout", "2", "--poll", "50", "--seed", "1", folder});
    std::mutex m;
    std::condition_variable cv;
    bool ended = false;
    killed = false;
    std::thread guard([&] {
        std::unique_lock lock(m);
        if (!cv.wait_for(lock, std::chrono::seconds(30), [&] { return ended; })) {
            killed = true;
            robot.kill(SIGKILL);
        }
    });
    const int code = robot.wait();
    {
        std::lock_guard lock(m);
        ended = true;
    }
    cv.notify_all();
    guard.join();
    return code;
}

TEST(RobotOnAHostileFolder, EndsAsItsFailurePathSaysAndChangesNothingOutside) {
    struct Case {
        const char* name;
        Plant plant;
        int exitCode;
    };
    const Case cases[] = {
        // No slot file to be had: no match.
        {"S_GAME.INF", Plant::Symlink, EXIT_NO_MATCH},
        {"S_GAME.INF", Plant::DanglingSymlink, EXIT_NO_MATCH},
        {"S_GAME.INF", Plant::Fifo, EXIT_NO_MATCH},
        // The fleet cannot be written (reported), so the robot alone waits for its peer
        // until its timeout.
        {"SENTE.kan", Plant::Fifo, EXIT_TIMEOUT},
        {"SENTE.kan", Plant::Symlink, EXIT_TIMEOUT},
        // No settings file: the default rules.
        {"S_USER.INF", Plant::Fifo, EXIT_TIMEOUT},
        {"S_USER.INF", Plant::Symlink, EXIT_TIMEOUT},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.name) + " as a " + plantName(c.plant);
        SCOPED_TRACE(what);
        HostileFolder f;
        f.plant(c.name, c.plant);
        const auto outsideBefore = f.outsideSnapshot();
        bool killed = false;
        EXPECT_EQ(runRobot(f.game(), killed), c.exitCode);
        EXPECT_FALSE(killed) << "the robot hung";
        EXPECT_EQ(f.outsideSnapshot(), outsideBefore);
        const auto kind = std::filesystem::symlink_status(f.file(c.name)).type();
        EXPECT_EQ(kind, c.plant == Plant::Fifo ? std::filesystem::file_type::fifo
                                               : std::filesystem::file_type::symlink);
    }
}

}  // namespace
}  // namespace vomakl::filetest
