// The chat on the desktop's real sound path: a WAV dropped into the sender's message set
// dialog is copied into the folder, sent by name, and played by the receiver through the
// sound server; received names that lead outside the folder play nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ui/menu.h"
#include "board/dock.h"
#include "net/match.h"
#include "net/ui/entry_dialog.h"
#include "net/ui/message_set_dialog.h"
#include "platform/text/text.h"
#include "platform/ui/testing/drop_testing.h"
#include "tests/main_window/run_fixture.h"
#include "tests/sound/server.h"

namespace vomakl::runtest {
namespace {

using namespace vomakl::literals;
namespace fs = std::filesystem;

const std::string kRules =
    "[COMMON]\r\nNKAN=1,1,1\r\nAKAN=3,2,2\r\nMASUME=10\r\nKAISEN=6\r\nDAMAGE=0\r\n";

void joinAndPlace(Player& p, ui::UiTestDriver& d, Answers& answers) {
    answers.entryButton(p.main(), ENTRY_NETWORK_BUTTON);
    ASSERT_TRUE(d.runUntil([&] { return p.game().phase == PHASE_PLACEMENT; }, 15000));
    p.dragShip(d, 0, 9, 0, true);
    p.dragShip(d, 1, 9, 4, true);
    p.dragShip(d, 2, 9, 7, true);
    ASSERT_TRUE(p.fire(d));
}

TEST(ChatSound, ADroppedWavIsCopiedSentAndPlayedByTheReceiver) {
    VOMAKL_NEED_SOUND_SERVER();
    Folder folder;
    Folder desktop;
    const std::string effect = std::string(VOMAKL_PROGRAM_DIR) + "/koma0.wav";
    fs::copy_file(effect, desktop.file("hello.wav"));
    fs::copy_file(effect, desktop.file("x.wav"));
    folder.write("S_USER.INF", kRules + "[Aoi]\r\nSOUND=1\r\n[Ben]\r\nSOUND=1\r\n");
    ui::UiTestDriver d(application());
    Answers answers(d);
    // The second player starts once the first has joined, so that the two entry dialogs
    // never stand one inside the other's loop.
    Player a(folder, "/N:Aoi", "lock-a");
    ASSERT_TRUE(a.started());
    joinAndPlace(a, d, answers);
    Player b(folder, "/N:Ben", "lock-b", true);
    ASSERT_TRUE(b.started());
    joinAndPlace(b, d, answers);
    ASSERT_TRUE(d.runUntil(
        [&] { return a.game().phase == PHASE_AIMING && b.game().phase == PHASE_AIMING; }, 5000));
    ASSERT_TRUE(d.runUntil([&] { return !b.run().sound().effectPlaying(); }, 5000));

    // A drops the WAV onto "M03:" and stores it.
    ASSERT_TRUE(d.chooseMenuItem(a.main(), MENU_SHOW_MESSAGE_WINDOW));
    MessageWindow& w = a.main().messageWindow();
    bool stored = false;
    d.onDialog([&](ui::Dialog& dialog) {
        const Rect f = dialog.item(SET_FIRST_FIELD + 2).rect();
        const ui::DropOutcome o =
            ui::dropUriList(dialog, "file://" + desktop.file("hello.wav") + "\r\n",
                            {(f.left + f.right) / 2, (f.top + f.bottom) / 2});
        EXPECT_TRUE(o.dropped);
        stored = d.click(dialog, SET_STORE_BUTTON);
    });
    ASSERT_TRUE(d.click(w, MESSAGE_CREATE));
    ASSERT_TRUE(d.runUntil([&] { return stored && d.activeDialog() == nullptr; }, 5000));
    Answers again(d);  // the game's own dialogs are answered as before
    EXPECT_EQ(a.main().settings().readSetting(255, "MES02"), "hello.wav");
    EXPECT_EQ(folder.read("hello.wav"), desktop.read("hello.wav"));
    ASSERT_EQ(w.list().count(), 1);

    w.list().select(0);
    ASSERT_TRUE(d.click(w, MESSAGE_SEND));
    ASSERT_TRUE(d.runUntil([&] { return b.main().balloon().content().mode == BALLOON_WAV; }, 5000));
    EXPECT_EQ(b.main().session().messageText, "WAVE再生"_sj);
    EXPECT_TRUE(b.run().sound().effectPlaying());
    EXPECT_TRUE(d.runUntil([&] { return !b.run().sound().effectPlaying(); }, 5000));

    // Names that lead outside the folder: shown, never played.
    fs::create_symlink(desktop.file("x.wav"), folder.file("link.wav"));
    const std::string upward = "../" + fs::path(desktop.path).filename().string() + "/x.wav";
    for (const std::string& name : {upward, desktop.file("x.wav"), std::string("link.wav")}) {
        // Back to a text first, so that the WAV below is this name's.
        sendMessage(a.main().session(), "next");
        ASSERT_TRUE(d.runUntil([&] { return b.main().balloon().content().mode == BALLOON_TEXT; }, 5000)) << name;
        sendMessage(a.main().session(), text::toCp932(name));
        ASSERT_TRUE(d.runUntil([&] { return b.main().balloon().content().mode == BALLOON_WAV; }, 5000)) << name;
        EXPECT_FALSE(b.run().sound().effectPlaying()) << name;
    }
    a.main().close();
    b.main().close();
}

}  // namespace
}  // namespace vomakl::runtest
