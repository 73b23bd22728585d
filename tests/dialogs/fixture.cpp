/*
 * Gives a dialog test its surroundings: a temporary folder with a settings file, a shown main
 * window and a driver on the shared test application. A Screen builds these and clears them away
 * again, and inDialog hooks the test's actions into the dialog's loop.
 */
#include "fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "app/layout.h"
#include "screen/ui/placement.h"
#include "tests/support/test_application.h"

namespace vomakl::dialogtest {

ui::Application& application() {
    return testing_support::testApplication();
}

namespace {

std::filesystem::path freshFolder() {
    std::random_device rd;
    for (;;) {
        auto p = std::filesystem::temp_directory_path() /
                 ("vomakl-dialogs-" + std::to_string(rd()) + std::to_string(rd()));
        // Returns false when the folder already exists; another name is then drawn, so no two
        // Screens share a settings file.
        if (std::filesystem::create_directory(p)) {
            return p;
        }
    }
}

}  // namespace

Screen::Screen(int cellSize, const RuleSet& rules)
    : folder(freshFolder()),
      path((folder / "S_USER.INF").string()),
      settings(path, rand, notices, [](int) {}),
      driver(application()) {
    // The name becomes the section the player's settings are written to, "[Taro]".
    settings.setPlayerName("Taro");
    const WindowRect r = mainWindowRect(application().metrics(), cellSize, rules);
    ui::WindowStyle style;
    style.kind = ui::WindowKind::Main;
    style.background = ui::WHITE;
    main.create(style, "VomakL", r.x, r.y, r.width, r.height);
    main.show();
}

Screen::~Screen() {
    driver.onDialog({});
    main.destroy();
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

std::string Screen::settingsFile() const {
    // Binary mode keeps the \r\n line ends that the tests compare.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Screen::writeSettingsFile(const std::string& bytes) const {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

WriteSetting Screen::writer() {
    // Holds a pointer to this Screen, so the writer must not outlive it.
    return
        [this](std::string_view key, std::string_view value) { settings.writeSetting(key, value); };
}

void Screen::inDialog(const std::function<void()>& open,
                      const std::function<void(ui::Dialog&)>& act) {
    bool opened = false;
    // Has to be set before open(), which returns only when the dialog has ended.
    driver.onDialog([&](ui::Dialog& d) {
        opened = true;
        driver.runFor(20);  // the posted messages of the opening have arrived
        act(d);
    });
    open();
    // The handler refers to locals of this call, so it is removed before they go.
    driver.onDialog({});
    EXPECT_TRUE(opened) << "no dialog opened";
}

std::string goldenPath(const std::string& name) {
    return std::string(VOMAKL_DIALOGS_GOLDEN_DIR) + "/" + name + ".png";
}

}  // namespace vomakl::dialogtest
