// The driver's virtual clock: timers tick in the order the real clock would give them, what a
// tick posts is handled before the next tick, and the clock moves only when the driver runs
// the loop.

#include <string>
#include <vector>

#include "tests/ui/support.h"

namespace vomakl::ui {
namespace {

// Logs "<window> tick <id> @<virtual ms>" and the messages its ticks post (each message
// posts the next one of a short chain, as the game's 1025 posts 1026).
class Ticker : public Window {
  public:
    Ticker(Application& a, UiTestDriver& d, std::vector<std::string>& log, std::string name)
        : Window(a), driver_(d), log_(log), name_(std::move(name)) {}
    int stopAfter = -1;  // ticks of timer 1, then it is killed
    int restartAt = -1;  // at this tick of timer 1 it is set again at 300 ms

  protected:
    void onTimer(int id) override {
        log_.push_back(name_ + " tick " + std::to_string(id) + " @" +
                       std::to_string(driver_.virtualNow()));
        if (id == 1) {
            ++ticks_;
            post(1025);
            if (ticks_ == stopAfter) {
                killTimer(1);
            }
            if (ticks_ == restartAt) {
                setTimer(1, 300);
            }
        }
    }
    void onMessage(int message, std::intptr_t, std::intptr_t) override {
        log_.push_back(name_ + " msg " + std::to_string(message));
        if (message == 1025) {
            post(1026);
        }
    }

  private:
    UiTestDriver& driver_;
    std::vector<std::string>& log_;
    std::string name_;
    int ticks_ = 0;
};

class VirtualClockTest : public ::testing::Test {
  protected:
    VirtualClockTest() { app().setMetrics(ScreenMetrics{}); }
    UiTestDriver driver{app(), TestClock::Virtual};
    std::vector<std::string> log;
};

TEST_F(VirtualClockTest, TicksComeInTimeOrderAndEachTicksMessagesBeforeTheNext) {
    Ticker a(app(), driver, log, "a");
    Ticker b(app(), driver, log, "b");
    ASSERT_TRUE(a.create({WindowKind::Popup}, "", 0, 0, 10, 10));
    ASSERT_TRUE(b.create({WindowKind::Popup}, "", 0, 0, 10, 10));
    ASSERT_TRUE(a.setTimer(1, 100));
    ASSERT_TRUE(b.setTimer(2, 150));
    driver.runFor(300);
    // At 300 both are due: a's timer was started first, so it ticks first.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "a tick 1 @100", "a msg 1025", "a msg 1026",  //
                       "b tick 2 @150",                              //
                       "a tick 1 @200", "a msg 1025", "a msg 1026",  //
                       "a tick 1 @300", "a msg 1025", "a msg 1026",  //
                       "b tick 2 @300"}));
    EXPECT_EQ(driver.virtualNow(), 300);
}

TEST_F(VirtualClockTest, AKilledOrRestartedTimerFollowsItsNewPeriod) {
    Ticker a(app(), driver, log, "a");
    ASSERT_TRUE(a.create({WindowKind::Popup}, "", 0, 0, 10, 10));
    a.restartAt = 2;
    ASSERT_TRUE(a.setTimer(1, 100));
    driver.runFor(800);
    std::vector<std::string> ticks;
    for (const std::string& line : log) {
        if (line.find("tick") != std::string::npos) {
            ticks.push_back(line);
        }
    }
    EXPECT_EQ(ticks, (std::vector<std::string>{"a tick 1 @100", "a tick 1 @200", "a tick 1 @500",
                                               "a tick 1 @800"}));
    a.killTimer(1);
    log.clear();
    driver.runFor(1000);
    EXPECT_TRUE(log.empty());
}

TEST_F(VirtualClockTest, TheClockStandsStillOutsideTheDriversLoop) {
    Ticker a(app(), driver, log, "a");
    ASSERT_TRUE(a.create({WindowKind::Popup}, "", 0, 0, 10, 10));
    ASSERT_TRUE(a.setTimer(1, 100));
    app().processPendingEvents();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(driver.virtualNow(), 0);
    // A wait that cannot end gives up once its virtual time is over.
    EXPECT_FALSE(driver.runUntil([] { return false; }, 250));
    EXPECT_EQ(driver.virtualNow(), 250);
    EXPECT_EQ(log.size(), 6u);  // two ticks, each with its two messages
    // A destroyed window's timer ticks no more.
    a.destroy();
    log.clear();
    driver.runFor(500);
    EXPECT_TRUE(log.empty());
}

TEST_F(VirtualClockTest, ARefusedTimerIsRefusedOnTheVirtualClockToo) {
    Ticker a(app(), driver, log, "a");
    ASSERT_TRUE(a.create({WindowKind::Popup}, "", 0, 0, 10, 10));
    driver.refuseTimers(1);
    EXPECT_FALSE(a.setTimer(1, 100));
    EXPECT_FALSE(a.hasTimer(1));
    EXPECT_TRUE(a.setTimer(1, 100));
    EXPECT_TRUE(driver.runUntil([&] { return !log.empty(); }, 1000));
    EXPECT_EQ(log.front(), "a tick 1 @100");
}

TEST_F(VirtualClockTest, AStopAfterTheLastTickLeavesNoTimerBehind) {
    Ticker a(app(), driver, log, "a");
    ASSERT_TRUE(a.create({WindowKind::Popup}, "", 0, 0, 10, 10));
    a.stopAfter = 2;
    ASSERT_TRUE(a.setTimer(1, 100));
    driver.runFor(1000);
    EXPECT_FALSE(a.hasTimer(1));
    EXPECT_EQ(log.size(), 6u);
}

}  // namespace
}  // namespace vomakl::ui
