// Golden pictures of the three chat windows, as the screen shows them with their controls
// (VOMAKL_UPDATE_GOLDEN=1 writes them anew).

#include <gtest/gtest.h>

#include "chat_fixture.h"
#include "net/match.h"
#include "net/slots.h"
#include "net/ui/diagnostics_window.h"
#include "net/ui/message_set_dialog.h"
#include "platform/text/text.h"

namespace vomakl::chattest {
namespace {

using namespace vomakl::literals;

// Compares screenshots with stored pictures. Each test first puts fixed data into the message
// store or the slot file, brings up its window, lets the event loop run for 30 ms, and only then
// takes the screenshot.
TEST(ChatGolden, MessageWindow) {
    ChatScreen s;
    s.store.values[0] = "よろしくお願いします"_sj;
    s.store.values[2] = "ring.wav";
    // The window already exists, so its list has to be refilled to pick up the values just stored.
    s.window.refillMessageList();
    s.window.list().select(0);
    s.window.show();
    s.driver.runFor(30);
    const ui::GoldenCheck g =
        ui::checkGolden(s.driver.screenshot(s.window), goldenPath("message_window"));
    EXPECT_TRUE(g.ok) << g.message;
}

TEST(ChatGolden, MessageSetDialog) {
    ChatScreen s;
    s.store.values[0] = "よろしくお願いします"_sj;
    s.store.values[1] = "ring.wav";
    s.store.values[9] = "またね"_sj;
    withMessageSetDialog(s, [&](ui::Dialog& d) {
        s.driver.runFor(30);
        const ui::GoldenCheck g =
            ui::checkGolden(s.driver.screenshot(d), goldenPath("message_set_dialog"));
        EXPECT_TRUE(g.ok) << g.message;
        // The picture is taken while the dialog is still running; this click then ends it.
        s.driver.click(d, SET_CANCEL_BUTTON);
    });
}

TEST(ChatGolden, DiagnosticsWindow) {
    ChatScreen s;
    ASSERT_TRUE(openSlotFile(s.player.session));
    ASSERT_EQ(enterMatch(s.player.session).result, 1);  // SENTE: slot 0 becomes 0
    // A second slot is written directly, without playing through a placement, so the picture shows
    // changed values beside untouched ones.
    s.player.session.slots.writeSlot(fleetSlot(SENTE), FLAG_READY);
    DiagnosticsWindow w(application(), s.table.metrics, s.player.session);
    ASSERT_TRUE(w.create(s.main));
    w.showSlots();
    s.driver.runFor(30);
    const ui::GoldenCheck g = ui::checkGolden(s.driver.screenshot(w), goldenPath("diagnostics"));
    EXPECT_TRUE(g.ok) << g.message;
}

}  // namespace
}  // namespace vomakl::chattest
