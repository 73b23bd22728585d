#pragma once
// The chat windows headless: a main window stand-in with the game's font metrics, one
// player's session over a temporary program folder, the registered messages in memory, and
// the message window (and, where a test wants it, the diagnostics window) on the main.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/state.h"
#include "net/ui/message_window.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/testing.h"
#include "platform/ui/window.h"
#include "tests/net/support.h"

namespace vomakl::chattest {

ui::Application& application();

class MemoryStore final : public MessageStore {
  public:
    std::string readMessage(int row) const override {
        return values[static_cast<std::size_t>(row)];
    }
    void writeMessage(int row, std::string_view cp932) override {
        values[static_cast<std::size_t>(row)] = std::string(cp932);
        writes.emplace_back(row, std::string(cp932));
    }
    std::array<std::string, MESSAGE_ROWS> values{};
    std::vector<std::pair<int, std::string>> writes;
};

class MainStandIn final : public ui::Window {
  public:
    MainStandIn() : ui::Window(application()) {}
    bool create(int x, int y, int w, int h);
};

struct ChatScreen {
    ChatScreen();

    // Joins the folder's slot file (SENTE when first) in a network match and sets it up,
    // the peer its opponent.
    void join();

    nettest::TempFolder folder;
    nettest::TempFolder desktop;  // somewhere outside the program folder
    nettest::Player player{folder.str()};
    Game game;
    Table table{game};
    nettest::QuietHost host;
    MatchFlow flow{table, player.session, host};
    MemoryStore store;
    std::vector<std::string> played;  // "テスト" requests, CP932
    MessageSetInputs inputs{store, folder.str(),
                            [this](std::string_view n) { played.emplace_back(n); }};
    MainStandIn main;
    MessageWindow window{application(), table.metrics, flow, inputs};
    ui::UiTestDriver driver{application()};
};

// Clicks "作成" and runs act inside the message set dialog once it is open; act ends the
// dialog with one of its buttons.
void withMessageSetDialog(ChatScreen& s, const std::function<void(ui::Dialog&)>& act);

std::string goldenPath(const std::string& name);

}  // namespace vomakl::chattest
