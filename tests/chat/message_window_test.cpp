// The message window headless: its place and controls, the list of registered messages,
// and "送信" writing the own message file and flag.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "chat_fixture.h"
#include "net/exchange_format.h"
#include "net/slots.h"
#include "platform/text/text.h"
#include "tests/support/phase_walk.h"

namespace vomakl::chattest {
namespace {

using namespace vomakl::literals;

std::int32_t slotOf(const nettest::TempFolder& folder, int slot) {
    const std::string b = nettest::readBytes(folder.file(SLOT_FILE_NAME));
    if (b.size() < 4u * static_cast<std::size_t>(slot + 1)) {
        return 12345;
    }
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(b[static_cast<std::size_t>(4 * slot + i)]);
    }
    return static_cast<std::int32_t>(v);
}

// The text of a .mes file's body, up to its zero byte.
std::string messageFileText(const nettest::TempFolder& folder, const char* name) {
    const std::string b = nettest::readBytes(folder.file(name));
    if (b.size() != 268u) {
        return "<" + std::to_string(b.size()) + " bytes>";
    }
    return b.substr(12, b.find('\0', 12) - 12);
}

TEST(MessageWindow, AHiddenCaptionedPopupAtTheMainWindowsCornerWithItsThreeControls) {
    ChatScreen s;
    EXPECT_TRUE(s.window.exists());
    EXPECT_FALSE(s.window.isVisible());
    EXPECT_EQ(s.window.caption(), "メッセージ"_sj);
    EXPECT_EQ(s.window.parent(), &s.main);
    EXPECT_FALSE(s.driver.inputMethodEnabled(s.window));
    const Rect main = s.main.rect();
    const Rect r = s.window.rect();
    EXPECT_EQ(r.right, main.right);
    EXPECT_EQ(r.bottom, main.bottom);
    EXPECT_EQ(r.width(), 33 * s.table.metrics.charWidth);

    const ui::Control create = s.window.item(MESSAGE_CREATE);
    const ui::Control send = s.window.item(MESSAGE_SEND);
    ASSERT_TRUE(create && send && s.window.list());
    EXPECT_EQ(create.text(), "作成"_sj);
    EXPECT_EQ(send.text(), "送信"_sj);
    EXPECT_EQ(send.kind(), ui::ControlKind::DefaultPushButton);
    EXPECT_EQ(s.window.list().kind(), ui::ControlKind::DropDownList);
    // Both buttons on one line, at the client area's bottom.
    EXPECT_EQ(create.rect().top, send.rect().top);
    EXPECT_EQ(send.rect().bottom, s.window.clientRect().bottom);
    EXPECT_LT(create.rect().right, send.rect().left);
}

TEST(MessageWindow, TheListHoldsTheNonEmptyMessagesAndSendingReadsTheKeyAgain) {
    ChatScreen s;
    s.join();
    s.store.values[1] = "よろしく"_sj;
    s.store.values[4] = "ping.wav";
    s.window.refillMessageList();
    ui::Control list = s.window.list();
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemText(0), "よろしく"_sj);
    EXPECT_EQ(list.itemText(1), "ping.wav");
    EXPECT_EQ(list.selection(), -1);

    // No selection: nothing goes out.
    ASSERT_TRUE(s.driver.click(s.window, MESSAGE_SEND));
    EXPECT_FALSE(s.folder.has("SENTE.mes"));
    EXPECT_EQ(slotOf(s.folder, messageSlot(SENTE)), SLOT_EMPTY);

    // The second entry comes from MES04; what the key holds now is sent.
    list.select(1);
    s.store.values[4] = "pong.WAV";
    ASSERT_TRUE(s.driver.click(s.window, MESSAGE_SEND));
    EXPECT_EQ(messageFileText(s.folder, "SENTE.mes"), "pong.WAV");
    EXPECT_EQ(slotOf(s.folder, messageSlot(SENTE)), SENTE);
    EXPECT_EQ(s.player.session.messageText, "pong.WAV");

    // A refill leaves nothing selected.
    s.window.refillMessageList();
    EXPECT_EQ(s.window.list().selection(), -1);
}

TEST(MessageWindow, NothingIsSentBeforeTheEntryHasDecidedTheRole) {
    ChatScreen s;
    s.store.values[0] = "hello";
    s.window.refillMessageList();
    s.window.list().select(0);
    ASSERT_TRUE(s.flow.openingDone());
    s.window.sendSelected();
    // The role is still GOTE by default: its file could be the other player's own.
    EXPECT_TRUE(s.folder.names().empty());
}

}  // namespace
}  // namespace vomakl::chattest
