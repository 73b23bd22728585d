// vomakl-robot --strong: the stronger computer over a shared folder.

#include <gtest/gtest.h>

#include "tests/net/support.h"
#include "tools/robot/options.h"
#include "tools/robot/robot_player.h"
#include "tests/support/recording_notices.h"

using namespace vomakl;
using vomakl::nettest::TempFolder;

namespace {

TEST(RobotStrong, OptionIsRead) {
    EXPECT_TRUE(parseRobotArgs({"--strong", "dir"}).options.strong);
    EXPECT_FALSE(parseRobotArgs({"dir"}).options.strong);
    // The switch takes no value: with "=1" attached the whole command line is refused, even though
    // the folder after it is fine.
    EXPECT_FALSE(parseRobotArgs({"--strong=1", "dir"}).ok);
}

// A strong robot against a default one through one folder: every match is decided with
// matching results, and the strong one wins most.
TEST(RobotStrong, PlaysWholeMatchesOverTheFolder) {
    int strongWon = 0;
    int strongLost = 0;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        // A new folder for each seed, so that no match meets the files of the one before.
        TempFolder dir;
        nettest::writeBytes(dir.file("S_USER.INF"), "[COMMON]\r\nMASUME=7\r\nDAMAGE=1\r\n");
        RecordingNotices notesA, notesB;
        nettest::CountingSleep sleepA, sleepB;
        RobotPlayer strong({dir.str(), seed, false, true}, notesA, sleepA.fn());
        // Seeds 1001 to 1008 here against 1 to 8 above, so the two robots never share one.
        RobotPlayer plain({dir.str(), seed + 1000u, false}, notesB, sleepB.fn());
        ASSERT_EQ(strong.join(), JoinOutcome::Joined);
        ASSERT_EQ(plain.join(), JoinOutcome::Joined);
        strong.placeFleet(0);
        plain.placeFleet(0);
        std::uint64_t now = 0;
        // Time is simulated: the strong robot ticks at 250, the plain one at 350, then 500 and
        // 600. The limit of 2000 turns ends a stalled match, which the assertion below then
        // reports.
        for (int ticks = 0; ticks < 2000 && !(strong.decided() && plain.decided()); ++ticks) {
            now += 250;
            strong.tick(now);
            plain.tick(now + 100);
        }
        ASSERT_TRUE(strong.decided() && plain.decided()) << "seed " << seed;
        EXPECT_EQ(strong.roundsPlayed(), plain.roundsPlayed());
        const int a = strong.result();
        const int b = plain.result();
        // Both sides may end as lost. That pair is left out because the mirror check would fail on
        // it: a is not won while b is lost.
        if (!(a == RESULT_LOST && b == RESULT_LOST)) {
            EXPECT_EQ(a == RESULT_WON, b == RESULT_LOST) << "seed " << seed;
            EXPECT_EQ(a == RESULT_DRAW, b == RESULT_DRAW) << "seed " << seed;
        }
        // The strong robot fired in every round it played.
        for (int r = 1; r <= strong.roundsPlayed(); ++r) {
            int fired = 0;
            for (int c = 0; c < 7; ++c) {
                for (int row = 0; row < 7; ++row) {
                    // A cell holds the number of the round that fired at it, so one match is
                    // enough for round r.
                    fired += strong.game().myShots.at(c, row) == r ? 1 : 0;
                }
            }
            EXPECT_GT(fired, 0) << "seed " << seed << " round " << r;
        }
        // Draws count on neither side, while a match lost by both counts against the strong robot.
        strongWon += a == RESULT_WON ? 1 : 0;
        strongLost += a == RESULT_LOST ? 1 : 0;
        EXPECT_TRUE(notesA.cautions.empty() && notesA.fileErrors.empty());
    }
    EXPECT_GT(strongWon, strongLost);
}

}  // namespace
