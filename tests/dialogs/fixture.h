#pragma once
// The settings dialogs headless: a main window stand-in as large as the game makes it for a
// cell size, a settings file of its own, the player's settings writer on it, and a driver.

#include <filesystem>
#include <functional>
#include <string>

#include "app/settings.h"
#include "board/ui/colour_dialog.h"
#include "game/notices.h"
#include "game/state.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "platform/ui/testing/testing.h"
#include "platform/ui/window.h"
#include "tests/support/recording_notices.h"

namespace vomakl::dialogtest {

ui::Application& application();

class MainStandIn : public ui::Window {
  public:
    MainStandIn() : ui::Window(application()) {}
};

struct Screen {
    explicit Screen(int cellSize = 40, const RuleSet& rules = {});
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The whole settings file as bytes ("" when there is none), and a new content for it.
    std::string settingsFile() const;
    void writeSettingsFile(const std::string& bytes) const;
    const std::string& settingsPath() const { return path; }

    // The player's settings writer ("Taro"), as the main window hands it to the dialogs.
    WriteSetting writer();

    // Runs `open` with `act` called inside the dialog's loop once it is shown; act must end
    // the dialog (or leave it to the dialog's own keys). Fails the test if no dialog opened.
    void inDialog(const std::function<void()>& open, const std::function<void(ui::Dialog&)>& act);

    std::filesystem::path folder;
    std::string path;
    Rand15 rand;
    RecordingNotices notices;
    Settings settings;
    MainStandIn main;
    ui::UiTestDriver driver;
};

std::string goldenPath(const std::string& name);

}  // namespace vomakl::dialogtest
