/*
 * Builds the windows the chat tests run on and holds the steps they share. The constructor fixes
 * the screen size, measures the font, and places the main window and then the message window,
 * whose rectangle is worked out from the main one's. After that a test can call join to enter a
 * network match, or withMessageSetDialog to work the dialog that the create button opens.
 */
#include "chat_fixture.h"

#include <gtest/gtest.h>

#include "app/layout.h"
#include "net/match.h"
#include "net/peer_opponent.h"
#include "screen/ui/placement.h"
#include "tests/support/phase_walk.h"
#include "tests/support/test_application.h"

namespace vomakl::chattest {

ui::Application& application() {
    return testing_support::testApplication();
}

namespace {
constexpr ui::MenuEntry kMenu[] = {
    {ui::MenuEntryKind::Popup, 0, "表示"},
    {ui::MenuEntryKind::Item, 365, "メッセージ"},
    {ui::MenuEntryKind::EndPopup, 0, ""},
};
}  // namespace

bool MainStandIn::create(int x, int y, int w, int h) {
    ui::WindowStyle style;
    style.kind = ui::WindowKind::Main;
    style.menu = kMenu;
    return ui::Window::create(style, "VomakL", x, y, w, h);
}

ChatScreen::ChatScreen() {
    application().setScreenSize(1024, 768);
    resetMatchState(game);
    const ScreenMetrics& m = application().metrics();
    BoardMetrics& g = table.metrics;
    g.cellSize = 40;
    g.cyFrame = m.cyFrame;
    {
        // Font metrics are read through a canvas, and a 1 x 1 bitmap gives one before any window
        // is created.
        ui::Bitmap probe = ui::Bitmap::colour(1, 1);
        ui::Canvas c(probe);
        const ui::TextMetrics tm = c.textMetrics();
        g.charWidth = tm.averageCharWidth;
        g.labelWidth = 2 * tm.averageCharWidth;
        g.lineHeight = tm.height + tm.externalLeading;
    }
    const WindowRect r = mainWindowRect(m, 40, game.rules);
    main.create(r.x, r.y, r.width, r.height);
    main.show();
    const WindowRect mw =
        messageWindowRect(r, m.screenWidth, m.screenHeight, g.charWidth, g.lineHeight, m);
    window.create(main, mw);
}

// A failed ASSERT returns from join alone, so the calling test runs on unless it checks for a
// fatal failure.
void ChatScreen::join() {
    ASSERT_TRUE(openSlotFile(player.session));
    ASSERT_EQ(enterMatch(player.session).result, 1);
    chooseNetworkMatch(player.session);
    ASSERT_TRUE(flow.openingDone());
    ASSERT_TRUE(flow.setUp({nullptr, HEADLESS_DOCK, nullptr,
                            std::make_unique<PeerOpponent>(player.session, host, nullptr)}));
}

void withMessageSetDialog(ChatScreen& s, const std::function<void(ui::Dialog&)>& act) {
    bool seen = false;
    s.driver.onDialog([&](ui::Dialog& d) {
        seen = true;
        act(d);
    });
    ASSERT_TRUE(s.driver.click(s.window, MESSAGE_CREATE));
    // No dialog is active before it opens either, so seen keeps the wait from ending too early.
    s.driver.runUntil([&] { return seen && s.driver.activeDialog() == nullptr; }, 5000);
    s.driver.onDialog({});
    ASSERT_TRUE(seen);
}

std::string goldenPath(const std::string& name) {
    return std::string(VOMAKL_CHAT_GOLDEN_DIR) + "/" + name + ".png";
}

}  // namespace vomakl::chattest
