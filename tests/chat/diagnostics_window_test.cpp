// The diagnostics window headless: its fourteen buttons and size, the slot texts on a fresh
// slot file, dragging by the free strips, and the box when its timer is refused.

#include <gtest/gtest.h>

#include "chat_fixture.h"
#include "net/match.h"
#include "net/ui/diagnostics_window.h"
#include "platform/text/text.h"

namespace vomakl::chattest {
namespace {

using namespace vomakl::literals;

// Drives the window through ChatScreen's test driver. Each case takes a fresh ChatScreen, builds
// the window from its metrics and session, and creates it with the main window as parent. Button
// texts are checked around an explicit showSlots() call, while mouse and timer behaviour goes
// through the driver. A timer refusal and the answer to its box have to be set up before create(),
// since both come into play inside it.
TEST(DiagnosticsWindow, FourteenButtonsAtTheScreensCornerShowingAFreshSlotFile) {
    ChatScreen s;
    ASSERT_TRUE(openSlotFile(s.player.session));
    DiagnosticsWindow w(application(), s.table.metrics, s.player.session);
    ASSERT_TRUE(w.create(s.main));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.hasTimer(DIAGNOSTIC_TIMER));
    EXPECT_EQ(w.parent(), &s.main);
    const int cw = s.table.metrics.charWidth;
    const int lh = s.table.metrics.lineHeight;
    const ScreenMetrics& m = application().metrics();
    // The client area is 12 characters by 14 lines, one line for each button, with a dialog frame
    // added on both sides.
    EXPECT_EQ(w.rect(), Rect::xywh(0, 0, 12 * cw + 2 * m.cxDlgFrame, 14 * lh + 2 * m.cyDlgFrame));
    for (int i = 0; i < DIAGNOSTIC_BUTTONS; ++i) {
        ASSERT_TRUE(w.button(i)) << i;
        // Buttons stack without gaps: button 2 starts at 2 * lh and ends where button 3 begins.
        EXPECT_EQ(w.button(i).rect(), Rect::xywh(0, i * lh, 12 * cw, lh)) << i;
        EXPECT_EQ(w.button(i).text(), "") << i;
    }
    w.showSlots();
    EXPECT_EQ(w.button(0).text(), "参加=-999"_sj);
    EXPECT_EQ(w.button(1).text(), "S配置=-999"_sj);
    EXPECT_EQ(w.button(2).text(), "G配置=-999"_sj);
    EXPECT_EQ(w.button(3).text(), "S弾=-999"_sj);
    EXPECT_EQ(w.button(4).text(), "G弾=-999"_sj);
    // Only the first five buttons have a slot text; the others stay blank even after showSlots().
    for (int i = 5; i < DIAGNOSTIC_BUTTONS; ++i) {
        EXPECT_EQ(w.button(i).text(), "") << i;
    }
    // A click on a button changes nothing.
    EXPECT_TRUE(s.driver.click(w, 0));
    EXPECT_EQ(w.button(0).text(), "参加=-999"_sj);
    EXPECT_TRUE(s.player.notices.cautions.empty());
}

TEST(DiagnosticsWindow, DraggedByItsBottomStripItMovesWithThePointerAndKeepsItsSize) {
    ChatScreen s;
    DiagnosticsWindow w(application(), s.table.metrics, s.player.session);
    ASSERT_TRUE(w.create(s.main));
    const Rect before = w.rect();
    const Point grab{20, before.height() - 2};  // below the last button
    s.driver.press(w, ui::MouseButton::Left, grab);
    s.driver.moveMouse(w, {grab.x + 30, grab.y + 25});
    Rect r = w.rect();
    // The window started at (0, 0), so its new corner equals the pointer's movement.
    EXPECT_EQ(r, Rect::xywh(30, 25, before.width(), before.height()));
    // The grabbed point stays under the pointer: a second step goes on from there.
    s.driver.moveMouse(w, {grab.x + 10, grab.y - 5});
    // Mouse points are relative to the window where it now stands: (30, 25) plus the step (10, -5)
    // gives (40, 20).
    r = w.rect();
    EXPECT_EQ(r, Rect::xywh(40, 20, before.width(), before.height()));
    s.driver.release(w, ui::MouseButton::Left, {grab.x + 10, grab.y - 5});
    EXPECT_EQ(application().captureWindow(), nullptr);
    // With the button released and the capture gone, a further move must not drag the window.
    s.driver.moveMouse(w, {grab.x + 50, grab.y});
    EXPECT_EQ(w.rect(), r);
}

TEST(DiagnosticsWindow, ARefusedTimerAsksRetryOrCancelAndCancelClosesTheMain) {
    for (const ui::BoxResult answer : {ui::BoxResult::Retry, ui::BoxResult::Cancel}) {
        ChatScreen s;
        std::vector<ui::MessageBoxInfo> seen;
        s.driver.onMessageBox([&](const ui::MessageBoxInfo& info) {
            seen.push_back(info);
            return std::optional(answer);
        });
        // Just one request is refused, so after Retry the second attempt gets its timer and no
        // second box appears.
        s.driver.refuseTimers(1);
        DiagnosticsWindow w(application(), s.table.metrics, s.player.session);
        // create() succeeds for both answers; Cancel shows in the missing timer and the closed
        // main window instead.
        ASSERT_TRUE(w.create(s.main));
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, "時計またはタイマーを使いすぎています"_sj);
        EXPECT_EQ(seen[0].caption, "Vomak：警告"_sj);
        EXPECT_EQ(seen[0].icon, ui::BoxIcon::Warning);
        EXPECT_EQ(seen[0].buttons, ui::BoxButtons::RetryCancel);
        EXPECT_EQ(seen[0].owner, nullptr);
        // The event loop runs for a while before the outcome is examined.
        s.driver.runFor(50);
        if (answer == ui::BoxResult::Retry) {
            EXPECT_TRUE(w.hasTimer(DIAGNOSTIC_TIMER));
            EXPECT_TRUE(s.main.exists());
        } else {
            EXPECT_FALSE(w.hasTimer(DIAGNOSTIC_TIMER));
            EXPECT_FALSE(s.main.exists());
        }
    }
}

}  // namespace
}  // namespace vomakl::chattest
