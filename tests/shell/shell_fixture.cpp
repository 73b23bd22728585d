/*
 * Builds a main window on one shared application so that tests can drive its menu and opening
 * headless. Constructing a Shell creates and shows the window; from then on menu commands are only
 * recorded in order, and painting is left to the title screen.
 */
#include "shell_fixture.h"

#include <gtest/gtest.h>

#include "app/ui/menu.h"
#include "screen/ui/placement.h"
#include "tests/support/test_application.h"

namespace vomakl::shelltest {

ui::Application& application() {
    // The initialiser runs once, on the first call, so the screen size is set before a Shell reads
    // the metrics to place its window.
    static ui::Application& app = []() -> ui::Application& {
        ui::Application& a = testing_support::testApplication();
        a.setScreenSize(1024, 768);
        return a;
    }();
    return app;
}

bool MainStandIn::create(int x, int y, int w, int h) {
    ui::WindowStyle style;
    style.kind = ui::WindowKind::Main;
    style.background = TITLE_BACKGROUND;
    style.menu = vomakMenu();
    return ui::Window::create(style, "VomakL", x, y, w, h);
}

TitleScreen::Tick MainStandIn::tick() {
    const TitleScreen::Tick t = title.openingTick(clientRect().width());
    // The finishing tick repaints nothing; earlier ones paint before returning, so pixels can be
    // read straight after.
    if (!t.openingDone) {
        invalidate(t.band, true);
        updateNow();
    }
    return t;
}

void MainStandIn::onPaint(ui::Canvas& canvas) {
    title.paint(canvas, clientRect().width());
}

void MainStandIn::onCommand(int id, int) {
    commands.push_back(id);
}

Shell::Shell() : driver(application()) {
    const WindowRect r = mainWindowRect(application().metrics(), 40, RuleSet{});
    main.create(r.x, r.y, r.width, r.height);
    main.show();
}

FontMetrics gameFont() {
    ui::Bitmap probe = ui::Bitmap::colour(1, 1);
    ui::Canvas c(probe);
    const ui::TextMetrics tm = c.textMetrics();
    // Line height includes the external leading: width 8, height 16 and leading 2 give {8, 18,
    // 16}.
    return {tm.averageCharWidth, tm.height + tm.externalLeading, 2 * tm.averageCharWidth};
}

std::string goldenPath(const std::string& name) {
    return std::string(VOMAKL_SHELL_GOLDEN_DIR) + "/" + name + ".png";
}

}  // namespace vomakl::shelltest
