#pragma once
// A headless main window stand-in with the game's font metrics, holding the four windows as
// the main window does: the judgement panel and the balloon as its children, the match table
// as its pop-up.

#include <string>

#include "game/notices.h"
#include "game/state.h"
#include "geometry/geometry.h"
#include "net/session.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/testing/testing.h"
#include "platform/ui/window.h"
#include "tests/support/recording_notices.h"

namespace vomakl::paneltest {

ui::Application& application();

// A main window with a menu that holds item 365 (the message window).
class MainStandIn : public ui::Window {
  public:
    MainStandIn() : ui::Window(application()) {}
    bool create(int x, int y, int w, int h);
};

// A game at cell size C with the given rules and the metrics of the game's font, and a main
// window as large as the game makes it, shown.
struct Screen {
    explicit Screen(const RuleSet& rules = {}, int cellSize = 40);

    // A point of the main window's client area as the screen sees it, and back.
    Point toMain(const ui::Window& child, Point client) const;

    BoardGeometry geometry() const { return boardGeometry(metrics, game.boardSize()); }

    Game game;
    BoardMetrics metrics;
    RecordingNotices notices;
    NetSession session{"/nonexistent", notices, [](int) {}, 1};
    MainStandIn main;
    ui::UiTestDriver driver;
};

std::string goldenPath(const std::string& name);


}  // namespace vomakl::paneltest
