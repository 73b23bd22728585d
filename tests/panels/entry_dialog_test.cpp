#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "net/match.h"
#include "net/ui/entry_dialog.h"
#include "platform/text/text.h"
#include "screen/menu_ids.h"
#include "screen_fixture.h"
#include "tests/net/support.h"

// The match entry dialog, headless, over real slot files in a temporary folder: the first
// player to join is SENTE, the second GOTE, a third finds the folder full; choosing the
// computer closes the folder to newcomers and greys the message window's menu item.

using namespace vomakl;
using namespace vomakl::literals;
using namespace vomakl::paneltest;
using vomakl::nettest::Player;
using vomakl::nettest::TempFolder;

namespace {

std::int32_t entrySlot(const TempFolder& folder) {
    const std::string bytes = nettest::readBytes(folder.file(SLOT_FILE_NAME));
    EXPECT_GE(bytes.size(), 4u);
    std::uint32_t v = 0;
    for (int i = 3; i >= 0 && bytes.size() >= 4; --i) {
        v = (v << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    }
    return static_cast<std::int32_t>(v);
}

// What the dialog showed when it opened.
struct Seen {
    std::string greeting;  // CP932
    std::string button10;
    bool button11Visible = false;
    std::string caption;
    Point pointer;
    Point button10Centre;
    Rect dialog;
    bool stillRunningAfterEscape = false;
    ui::Colour background = 0;
};

struct Entry {
    EntryOutcome outcome;
    Seen seen;
};

// Runs the dialog for one player and presses the given button.
Entry enter(Screen& s, Player& p, int hour, int button, std::string commandLineName = "ABC",
            std::optional<std::string> login = "taro") {
    EXPECT_TRUE(openSlotFile(p.session));
    Entry e;
    s.driver.onDialog([&](ui::Dialog& d) {
        e.seen.greeting = d.item(ENTRY_GREETING).text();
        e.seen.button10 = d.item(ENTRY_NETWORK_BUTTON).text();
        e.seen.button11Visible = d.item(ENTRY_COMPUTER_BUTTON).isVisible();
        e.seen.caption = d.caption();
        e.seen.pointer = application().pointerPos();
        const Rect b = d.item(ENTRY_NETWORK_BUTTON).screenRect();
        e.seen.button10Centre = {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        e.seen.dialog = d.rect();
        s.driver.pressEscape(d);  // ignored: only the buttons end the dialog
        s.driver.runFor(20);
        e.seen.stillRunningAfterEscape = d.isRunning();
        e.seen.background = s.driver.pixel(d, 1, 1);  // painted by now
        EXPECT_TRUE(s.driver.click(d, button));
    });
    EntryInputs inputs;
    inputs.commandLineName = std::move(commandLineName);
    inputs.localHour = [hour] { return hour; };
    inputs.loginName = [login] { return login; };
    e.outcome = runMatchEntry(application(), s.main, p.session, inputs);
    s.driver.onDialog({});
    return e;
}

TEST(MatchEntryDialog, FirstIsSenteSecondGoteThirdFindsItFull) {
    TempFolder folder;
    Screen s;
    Player first(folder.str()), second(folder.str()), third(folder.str());

    const Entry a = enter(s, first, 8, ENTRY_NETWORK_BUTTON);
    EXPECT_EQ(text::toUtf8(a.seen.greeting),
              "ABCさん，お早うございます。\n　ゲームに参加できます。　");
    EXPECT_EQ(a.outcome.result, 1);
    EXPECT_EQ(a.outcome.playerName, "ABC");
    EXPECT_EQ(first.session.ownRole, SENTE);
    EXPECT_EQ(first.session.peerRole, GOTE);
    EXPECT_TRUE(first.session.networkMode);
    EXPECT_EQ(entrySlot(folder), 0);

    const Entry b = enter(s, second, 18, ENTRY_NETWORK_BUTTON, "", "hanako");
    EXPECT_EQ(text::toUtf8(b.seen.greeting), "hanakoさん，今日は。\n　ゲームに参加できます。　");
    EXPECT_EQ(b.outcome.result, 1);
    EXPECT_EQ(b.outcome.playerName, "hanako");
    EXPECT_EQ(second.session.ownRole, GOTE);
    EXPECT_EQ(second.session.peerRole, SENTE);
    EXPECT_EQ(entrySlot(folder), 1);

    const Entry c = enter(s, third, 19, ENTRY_NETWORK_BUTTON, "", std::nullopt);
    EXPECT_EQ(text::toUtf8(c.seen.greeting), "Unknownさん，今晩は。\n　参加者が既に２人います。　");
    EXPECT_EQ(text::toUtf8(c.seen.button10), "不参加");
    EXPECT_FALSE(c.seen.button11Visible);
    EXPECT_EQ(c.outcome.result, 0);
    EXPECT_EQ(entrySlot(folder), 1);
    // The network match stays open for the two who joined.
    EXPECT_TRUE(s.main.isMenuItemEnabled(MENU_SHOW_MESSAGE_WINDOW));
}

TEST(MatchEntryDialog, ComputerMatchClosesTheFolderAndLeavesTheMenuToTheMainWindow) {
    TempFolder folder;
    Screen s;
    Player first(folder.str()), later(folder.str());

    const Entry a = enter(s, first, 12, ENTRY_COMPUTER_BUTTON);
    EXPECT_EQ(text::toUtf8(a.seen.button10), "ネット対戦");
    EXPECT_TRUE(a.seen.button11Visible);
    EXPECT_EQ(a.outcome.result, 1);
    EXPECT_FALSE(first.session.networkMode);
    EXPECT_EQ(first.session.ownRole, SENTE);
    EXPECT_EQ(first.session.peerRole, GOTE);
    EXPECT_EQ(entrySlot(folder), 1);
    // The main window greys its own item from the session's network mode.
    EXPECT_TRUE(s.main.isMenuItemEnabled(MENU_SHOW_MESSAGE_WINDOW));

    // Whoever comes next cannot join a network match from this folder.
    Screen other;
    const Entry b = enter(other, later, 12, ENTRY_NETWORK_BUTTON);
    EXPECT_EQ(b.outcome.result, 0);
    EXPECT_EQ(text::toUtf8(b.seen.button10), "不参加");
}

TEST(MatchEntryDialog, OpensCentredWithThePointerOnItsButton) {
    TempFolder folder;
    Screen s;
    Player p(folder.str());
    const Entry e = enter(s, p, 8, ENTRY_NETWORK_BUTTON);
    EXPECT_EQ(text::toUtf8(e.seen.caption), "試合形式");
    EXPECT_TRUE(e.seen.stillRunningAfterEscape);
    EXPECT_EQ(e.seen.pointer, e.seen.button10Centre);
    const Rect m = s.main.rect();
    EXPECT_EQ(e.seen.dialog.left, (m.left + m.right - e.seen.dialog.width()) / 2);
    EXPECT_EQ(e.seen.dialog.top, (m.top + m.bottom - e.seen.dialog.height()) / 2);
    EXPECT_EQ(e.seen.background, ui::LIGHT_GREY);
}

}  // namespace
