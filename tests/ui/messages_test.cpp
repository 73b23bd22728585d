// Posted messages and commands, timers (and refused ones), the loop, its quit and the
// re-entrant wait loop of the sound player.

#include "tests/ui/support.h"

namespace vomakl::ui {
namespace {

// Checks in what order a window's queued work reaches its handlers and how a quit ends the loop.
// Listener appends each message, command, timer tick and close to a log, and optional hooks let a
// test act from inside a handler. Tests post first and then run the loop through the driver or
// app(), because posting alone calls no handler. Destroying a Listener posts a quit with 7, which
// the test of run relies on.
class Listener : public Window {
  public:
    explicit Listener(Application& a) : Window(a) {}
    std::vector<std::string> log;
    std::function<void(int)> onMessageHook;
    std::function<void(int)> onTimerHook;

  protected:
    void onMessage(int m, std::intptr_t w, std::intptr_t l) override {
        log.push_back("msg " + std::to_string(m) + " " + std::to_string(w) + " " +
                      std::to_string(l));
        // The log entry is written before the hook runs, so a hook already finds its own message
        // there. The check for an empty hook is needed because calling an empty std::function
        // throws.
        if (onMessageHook) {
            onMessageHook(m);
        }
    }
    void onCommand(int id, int code) override {
        log.push_back("cmd " + std::to_string(id) + " " + std::to_string(code));
    }
    void onTimer(int id) override {
        log.push_back("timer " + std::to_string(id));
        if (onTimerHook) {
            onTimerHook(id);
        }
    }
    void onClose() override {
        log.push_back("close");
        Window::onClose();
    }
    void onDestroy() override { app().postQuit(7); }
};

class MessagesTest : public testsupport::UiTest {};

TEST_F(MessagesTest, PostedMessagesArriveFirstInFirstOutAcrossWindows) {
    Listener a(app());
    Listener b(app());
    ASSERT_TRUE(a.create({WindowKind::Main}, "a", 0, 0, 50, 50));
    ASSERT_TRUE(b.create({WindowKind::Main}, "b", 0, 0, 50, 50));
    std::vector<std::string> both;
    a.onMessageHook = [&](int m) { both.push_back("a" + std::to_string(m)); };
    b.onMessageHook = [&](int m) { both.push_back("b" + std::to_string(m)); };
    a.post(1025, 1, 2);
    b.post(1026);
    a.post(1029, -3, 957);
    // Goes to onCommand, which has no hook, so it appears in a.log but not in both.
    a.postCommand(1033);
    EXPECT_TRUE(a.log.empty()) << "posting never runs a handler at once";
    driver.runUntil([&] { return a.log.size() == 3; }, 1000);
    EXPECT_EQ(a.log, (std::vector<std::string>{"msg 1025 1 2", "msg 1029 -3 957", "cmd 1033 0"}));
    // The combined list shows the order across the two windows, which the separate logs cannot:
    // b's message lands between a's two.
    EXPECT_EQ(both, (std::vector<std::string>{"a1025", "b1026", "a1029"}));
}

TEST_F(MessagesTest, AMessagePostedFromAHandlerComesAfterThoseAlreadyWaiting) {
    Listener w(app());
    ASSERT_TRUE(w.create({WindowKind::Main}, "w", 0, 0, 50, 50));
    // When 1025 is handled, 1030 is already waiting, so the 1026 posted here joins behind it and
    // the order is 1025, 1030, 1026.
    w.onMessageHook = [&](int m) {
        if (m == 1025) {
            w.post(1026);
        }
    };
    w.post(1025);
    w.post(1030);
    driver.runUntil([&] { return w.log.size() == 3; }, 1000);
    EXPECT_EQ(w.log, (std::vector<std::string>{"msg 1025 0 0", "msg 1030 0 0", "msg 1026 0 0"}));
}

TEST_F(MessagesTest, TimersTickByIdUntilKilledAndCanBeRefused) {
    Listener w(app());
    ASSERT_TRUE(w.create({WindowKind::Main}, "w", 0, 0, 50, 50));
    // The next two attempts to set a timer fail. The third call below has the same arguments and
    // succeeds, so the refusals used themselves up and left no timer behind.
    driver.refuseTimers(2);
    EXPECT_FALSE(w.setTimer(1, 10));
    EXPECT_FALSE(w.setTimer(1, 10));
    EXPECT_FALSE(w.hasTimer(1));
    ASSERT_TRUE(w.setTimer(1, 10));
    ASSERT_TRUE(w.setTimer(2, 15));
    int ones = 0;
    int twos = 0;
    // The parentheses pick one of the two counters by id, and the increment then applies to that
    // one.
    w.onTimerHook = [&](int id) { (id == 1 ? ones : twos)++; };
    EXPECT_TRUE(driver.runUntil([&] { return ones >= 3 && twos >= 2; }, 2000));
    w.killTimer(1);
    EXPECT_FALSE(w.hasTimer(1));
    const int before = ones;
    // The wait covers several periods of both timers, so a timer 1 that was still alive would
    // show, while timer 2 must keep ticking.
    driver.runFor(60);
    EXPECT_EQ(ones, before);
    EXPECT_GT(twos, 2);
    // Setting an id again restarts it with the new period.
    ASSERT_TRUE(w.setTimer(2, 5000));
    const int twosNow = twos;
    // At its former period of 15, timer 2 would tick several times in this wait; at 5000 it cannot
    // tick once.
    driver.runFor(60);
    EXPECT_EQ(twos, twosNow);
}

TEST_F(MessagesTest, RunEndsWithThePostedQuitAfterEarlierMessages) {
    Listener w(app());
    ASSERT_TRUE(w.create({WindowKind::Main}, "w", 0, 0, 50, 50));
    w.post(1025);
    w.postClose();  // close, destroy, and the destroy handler posts the quit with 7
    w.post(1026);   // never arrives: the window is gone by then
    EXPECT_EQ(app().run(), 7);
    EXPECT_EQ(w.log, (std::vector<std::string>{"msg 1025 0 0", "close"}));
    EXPECT_FALSE(app().quitRequested()) << "run consumed the quit";
}

TEST_F(MessagesTest, TheWaitLoopIsReentrantAndReportsAQuit) {
    Listener w(app());
    ASSERT_TRUE(w.create({WindowKind::Main}, "w", 0, 0, 50, 50));
    int depth = 0;
    int deepest = 0;
    w.onMessageHook = [&](int m) {
        ++depth;
        deepest = std::max(deepest, depth);
        if (m == 1025) {
            w.post(1026);
            // A handler that waits by handling messages itself, as the sound player does.
            while (w.log.size() < 2) {
                // The answer is false as long as no quit has been requested. The outer call for
                // 1025 has logged one entry, and handling 1026 here adds the second, which ends
                // the loop.
                EXPECT_FALSE(app().processPendingEvents());
            }
        }
        --depth;
    };
    w.post(1025);
    driver.runUntil([&] { return w.log.size() == 2; }, 1000);
    // The handler for 1026 ran while the one for 1025 was still on the stack.
    EXPECT_EQ(deepest, 2);
    app().postQuit(3);
    // Reports the quit without consuming it, so run can still return its 3 afterwards.
    EXPECT_TRUE(app().processPendingEvents());
    EXPECT_TRUE(app().quitRequested());
    EXPECT_EQ(app().run(), 3) << "the quit stays for the loop";
}

}  // namespace
}  // namespace vomakl::ui
