// The robot's --say: one message, sent once, only after the fleets are exchanged, and every
// message it receives kept for its output.

#include <gtest/gtest.h>

#include "net/slots.h"
#include "platform/text/text.h"
#include "tests/net/support.h"
#include "tools/robot/options.h"
#include "tools/robot/robot_player.h"
#include "tests/support/recording_notices.h"

namespace vomakl {
namespace {

using namespace vomakl::literals;

TEST(RobotSay, OneMessageOnceTheFleetsAreExchanged) {
    nettest::TempFolder dir;
    nettest::writeBytes(dir.file("S_USER.INF"), "[COMMON]\r\nNKAN=1,1,1\r\nKAISEN=6\r\n");
    RecordingNotices notes;
    nettest::CountingSleep sleep;
    // Both robots work in the same folder, as two players of one match would, and report to one
    // recorder, so the last check covers file errors from either.
    RobotPlayer a({dir.str(), 1u, false}, notes, sleep.fn());
    RobotPlayer b({dir.str(), 2u, false}, notes, sleep.fn());
    a.sayOnce("やあ"_sj);
    b.sayOnce("ring.WAV");
    // The join order matters: A comes first, and the check for SENTE.mes below relies on that.
    ASSERT_EQ(a.join(), JoinOutcome::Joined);
    ASSERT_EQ(b.join(), JoinOutcome::Joined);
    std::uint64_t now = 0;
    a.placeFleet(now);
    // B is still placing: A keeps its message.
    for (int i = 0; i < 5; ++i) {
        a.tick(now += 100);
    }
    EXPECT_FALSE(a.said());
    EXPECT_FALSE(dir.has("SENTE.mes"));

    b.placeFleet(now);
    // Both robots tick on one shared clock. The cap of 2000 passes makes a match that never gets
    // decided fail at the assertion below instead of hanging the test.
    for (int i = 0; i < 2000 && !(a.decided() && b.decided()); ++i) {
        a.tick(now += 100);
        b.tick(now += 100);
    }
    ASSERT_TRUE(a.decided() && b.decided());
    EXPECT_TRUE(a.said() && b.said());
    // Comparing whole lists also checks the count: a message delivered twice would give two
    // entries and fail.
    EXPECT_EQ(b.messages(), std::vector<std::string>{"やあ"_sj});
    EXPECT_EQ(a.messages(), std::vector<std::string>{"ring.WAV"});
    EXPECT_TRUE(notes.fileErrors.empty());
}

TEST(RobotSay, TheOptionTakesOneValue) {
    RobotArgs r = parseRobotArgs({"--say", "hello there", "/tmp/f"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.say, "hello there");
    EXPECT_EQ(r.options.folder, "/tmp/f");
    r = parseRobotArgs({"/tmp/f", "--say"});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "--say needs a value");
    // Without the option the value stays unset, which is distinct from an empty message.
    EXPECT_FALSE(parseRobotArgs({"/tmp/f"}).options.say.has_value());
}

}  // namespace
}  // namespace vomakl
