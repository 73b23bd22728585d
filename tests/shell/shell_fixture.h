#pragma once
// A headless main window stand-in for the shell's screens: the game's menu bar, the blue
// background of the opening, the title screen painted and opened tick by tick, on a
// 1024 x 768 screen at the size the game makes it for the default rules.

#include <string>
#include <vector>

#include "app/layout.h"
#include "app/ui/title.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/testing/testing.h"
#include "platform/ui/window.h"

namespace vomakl::shelltest {

ui::Application& application();

class MainStandIn : public ui::Window {
  public:
    MainStandIn() : ui::Window(application()) {}
    bool create(int x, int y, int w, int h);

    // One opening tick as the main window handles it: the band is repainted at once.
    TitleScreen::Tick tick();

    TitleScreen title;
    std::vector<int> commands;

  protected:
    void onPaint(ui::Canvas& canvas) override;
    void onCommand(int id, int code) override;
};

struct Shell {
    Shell();
    MainStandIn main;
    ui::UiTestDriver driver;
};

// The game's font as the main window measures it.
FontMetrics gameFont();

std::string goldenPath(const std::string& name);

}  // namespace vomakl::shelltest
