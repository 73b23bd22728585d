/*
 * Supplies the panel tests with one shared application, a game and a main window whose size
 * depends on the rules and cell size. Building a Screen resets the game, fills the board metrics,
 * then creates and shows the main window, so a test can use it at once.
 */
#include "screen_fixture.h"

#include <gtest/gtest.h>

#include "app/layout.h"
#include "screen/ui/placement.h"
#include "tests/support/test_application.h"

namespace vomakl::paneltest {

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

Screen::Screen(const RuleSet& rules, int cellSize) : driver(application()) {
    game.rules = rules;
    resetMatchState(game);
    const ScreenMetrics& m = application().metrics();
    BoardMetrics& g = metrics;
    g.cellSize = cellSize;
    g.cyFrame = m.cyFrame;
    // The main window's rectangle comes from the start values of the font, as in the game.
    const WindowRect r = mainWindowRect(m, cellSize, rules);
    {
        // Text can be measured only through a canvas, so a one-pixel bitmap carries one; both are
        // gone before the main window is created.
        ui::Bitmap probe = ui::Bitmap::colour(1, 1);
        ui::Canvas c(probe);
        const ui::TextMetrics tm = c.textMetrics();
        g.charWidth = tm.averageCharWidth;
        g.labelWidth = 2 * tm.averageCharWidth;
        g.lineHeight = tm.height + tm.externalLeading;
    }
    main.create(r.x, r.y, r.width, r.height);
    main.show();
}

// Goes through screen coordinates, so it needs no parent link between the two windows.
Point Screen::toMain(const ui::Window& child, Point client) const {
    return main.screenToClient(child.clientToScreen(client));
}

std::string goldenPath(const std::string& name) {
    return std::string(VOMAKL_PANELS_GOLDEN_DIR) + "/" + name + ".png";
}


}  // namespace vomakl::paneltest
