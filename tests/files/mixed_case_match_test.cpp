// Two robots play a whole match in a folder whose files the other player's program made on
// a file system that ignores case: "s_user.inf", "s_game.inf", a stale "sente.KAN" and
// "gote.bmb". Both find them, play the folder's rules and leave no second spelling behind.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/net/support.h"
#include "tools/robot/robot_player.h"
#include "tests/support/recording_notices.h"

namespace vomakl::filetest {
namespace {

std::string emptySlots() {
    std::string bytes(28, '\0');
    for (int i = 0; i < 7; ++i) {
        const std::int32_t v = SLOT_EMPTY;
        std::memcpy(&bytes[static_cast<std::size_t>(4 * i)], &v, 4);  // little-endian host
    }
    return bytes;
}

TEST(MixedCaseFolder, TwoRobotsFindEveryFileAndAgreeOnTheResult) {
    nettest::TempFolder dir;
    nettest::writeBytes(dir.file("s_user.inf"),
                        "[COMMON]\r\nMASUME=5\r\nNKAN=1,1,1\r\nAKAN=1,1,1\r\nKAISEN=6\r\n");
    nettest::writeBytes(dir.file("s_game.inf"), emptySlots());
    nettest::writeBytes(dir.file("sente.KAN"), std::string(524, 'x'));
    nettest::writeBytes(dir.file("gote.bmb"), std::string(524, 'y'));

    RecordingNotices notesA, notesB;
    nettest::CountingSleep sleepA, sleepB;
    RobotPlayer a({dir.str(), 11u, false}, notesA, sleepA.fn());
    RobotPlayer b({dir.str(), 12u, false}, notesB, sleepB.fn());
    ASSERT_EQ(a.join(), JoinOutcome::Joined);
    ASSERT_EQ(b.join(), JoinOutcome::Joined);
    ASSERT_EQ(a.session().ownRole, SENTE);
    ASSERT_EQ(b.session().ownRole, GOTE);
    EXPECT_FALSE(a.session().slots.wasCreated());

    std::uint64_t now = 0;
    a.placeFleet(now);
    b.placeFleet(now);
    EXPECT_EQ(a.game().rules.boardSize, 5);
    EXPECT_EQ(b.game().rules.roundLimit, 6);
    for (int ticks = 0; ticks < 500 && !(a.decided() && b.decided()); ++ticks) {
        now += 250;
        a.tick(now);
        b.tick(now + 100);
    }
    ASSERT_TRUE(a.decided() && b.decided());
    EXPECT_LE(a.roundsPlayed(), 6);
    EXPECT_EQ(a.roundsPlayed(), b.roundsPlayed());
    const bool agree = (a.result() == RESULT_WON && b.result() == RESULT_LOST) ||
                       (a.result() == RESULT_LOST && b.result() == RESULT_WON) ||
                       (a.result() == RESULT_DRAW && b.result() == RESULT_DRAW);
    EXPECT_TRUE(agree) << a.result() << " " << b.result();
    EXPECT_TRUE(notesA.cautions.empty() && notesA.fileErrors.empty());
    EXPECT_TRUE(notesB.cautions.empty() && notesB.fileErrors.empty());

    a.leave();
    b.leave();
    // The fleet files were read and removed under their own spelling, the slot file went
    // with the last to leave, and the new volley file got the game's spelling.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"SENTE.BMB", "gote.bmb", "s_user.inf"}));
}

}  // namespace
}  // namespace vomakl::filetest
