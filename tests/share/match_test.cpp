// Two robots play in one folder that refuses to remove open files, then two more in the
// same folder: every match ends as on a local disk.

#include <gtest/gtest.h>

#include "net/match.h"
#include "tests/net/support.h"
#include "tests/support/share_semantics.h"
#include "tools/robot/robot_player.h"

using namespace vomakl;
using vomakl::nettest::TempFolder;
using vomakl::test::ShareSemantics;

namespace {

// Plays two complete matches between robots, one after the other in the same folder, while open
// files cannot be removed. The second pair starts among the files left by the first, so leftovers
// that disturb a new match would show there.
TEST(MatchesOnAShare, TwoPairsInARowPlayAndLeaveOnlyTheVolleyFiles) {
    TempFolder dir;
    nettest::writeBytes(dir.file("S_USER.INF"),
                        "[COMMON]\r\nMASUME=8\r\nNKAN=1,1,2\r\nAKAN=3,2,2\r\nKAISEN=21\r\n");
    // Lives across both matches, so its count of refusals covers the whole test.
    ShareSemantics smb;
    for (std::uint32_t pair = 1; pair <= 2; ++pair) {
        RecordingNotices notes;
        nettest::CountingSleep sleep;
        RobotPlayer a({dir.str(), pair, false}, notes, sleep.fn());
        RobotPlayer b({dir.str(), pair + 100, false}, notes, sleep.fn());
        ASSERT_EQ(a.join(), JoinOutcome::Joined) << pair;
        ASSERT_EQ(b.join(), JoinOutcome::Joined) << pair;
        a.placeFleet(0);
        b.placeFleet(0);
        std::uint64_t now = 0;
        // The robots act half a step apart, and the limit of 4000 ticks turns a stuck match into a
        // failure instead of an endless loop.
        for (int tick = 0; tick < 4000 && !(a.decided() && b.decided()); ++tick) {
            now += 50;
            a.tick(now);
            b.tick(now + 25);
            if (tick == 3) {
                sendMessage(a.session(), "on a share");
            }
        }
        ASSERT_TRUE(a.decided() && b.decided()) << pair;
        EXPECT_EQ(a.roundsPlayed(), b.roundsPlayed()) << pair;
        EXPECT_EQ(b.messages(), std::vector<std::string>{"on a share"}) << pair;
        const int mirrored = a.result() == RESULT_WON    ? RESULT_LOST
                             : a.result() == RESULT_LOST ? RESULT_WON
                                                         : RESULT_DRAW;
        EXPECT_EQ(b.result(), mirrored) << pair;
        EXPECT_TRUE(notes.cautions.empty() && notes.fileErrors.empty()) << pair;
        // The order matters: the first to leave gets false because the other is still in the
        // match, and the last gets true.
        EXPECT_FALSE(a.leave());
        EXPECT_TRUE(b.leave());
        EXPECT_EQ(dir.names(), (std::vector<std::string>{"GOTE.BMB", "SENTE.BMB", "S_USER.INF"}))
            << pair;
    }
    // Without at least one refusal the test would have proved nothing about such a folder.
    EXPECT_GT(smb.refusals, 0);
}

}  // namespace
