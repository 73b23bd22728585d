// Chat between whole runs of the game in this process over one folder (real files, locks and
// the 500 ms timer): each sends through its message window what it registered, the other's
// balloon shows it; menu 365 against the computer and in a network match; the diagnostics
// window watching a whole match; and a game instance chatting with a vomakl-robot process.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/ui/menu.h"
#include "board/dock.h"
#include "net/slots.h"
#include "net/ui/values/balloon_values.h"
#include "net/ui/entry_dialog.h"
#include "platform/text/text.h"
#include "tests/main_window/run_fixture.h"

namespace vomakl::runtest {
namespace {

using namespace vomakl::literals;

const std::string kRules =
    "[COMMON]\r\nNKAN=1,1,1\r\nAKAN=3,2,2\r\nMASUME=10\r\nKAISEN=6\r\nDAMAGE=0\r\n";

void joinAndPlace(Player& p, ui::UiTestDriver& d, Answers& answers) {
    answers.entryButton(p.main(), ENTRY_NETWORK_BUTTON);
    ASSERT_TRUE(d.runUntil([&] { return p.game().phase == PHASE_PLACEMENT; }, 15000));
    p.dragShip(d, 0, 9, 0, true);
    p.dragShip(d, 1, 9, 4, true);
    p.dragShip(d, 2, 9, 7, true);
    ASSERT_TRUE(placementComplete(p.table()));
    ASSERT_TRUE(p.fire(d));
    ASSERT_EQ(p.game().phase, PHASE_WAIT_FLEET);
}

void markColumn9(Player& p, ui::UiTestDriver& d, int fromRow, int count) {
    for (int r = fromRow; r < fromRow + count; ++r) {
        d.press(p.main(), ui::MouseButton::Left, p.radarCell(9, r));
    }
}

// Shows the message window from the menu, picks the entry and presses "送信".
void sendEntry(Player& p, ui::UiTestDriver& d, int entry) {
    if (!p.main().messageWindow().isVisible()) {
        ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_SHOW_MESSAGE_WINDOW));
    }
    p.main().messageWindow().list().select(entry);
    ASSERT_TRUE(d.click(p.main().messageWindow(), MESSAGE_SEND));
}

int balloonHeight(Player& p, int lines) {
    return (p.geometry().lineHeight + 2) * lines + 6;
}

TEST(Chat, TwoInstancesChatThroughTheirMessageWindows) {
    Folder folder;
    const std::string thirty = "0123456789abcdefghijklmnopqrst";
    folder.write("S_USER.INF", kRules + "[Aoi]\r\nSOUND=1\r\nMES00=" + "よろしく"_sj +
                                   "\r\nMES02=ring.wav\r\n[Ben]\r\nSOUND=1\r\nMES05=" + thirty +
                                   "\r\n");
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    // The second player starts once the first has joined, so that the two entry dialogs
    // never stand one inside the other's loop.
    Player a(folder, "/N:Aoi", "lock-a");
    ASSERT_TRUE(a.started());
    joinAndPlace(a, d, answers);
    Player b(folder, "/N:Ben", "lock-b");
    ASSERT_TRUE(b.started());
    joinAndPlace(b, d, answers);
    ASSERT_TRUE(d.runUntil(
        [&] { return a.game().phase == PHASE_AIMING && b.game().phase == PHASE_AIMING; }, 5000));

    // Menu 365 in a network match: shown, then the item reads "発言非表示".
    EXPECT_TRUE(a.main().isMenuItemEnabled(MENU_SHOW_MESSAGE_WINDOW));
    EXPECT_FALSE(a.main().messageWindow().isVisible());
    ASSERT_TRUE(d.chooseMenuItem(a.main(), MENU_SHOW_MESSAGE_WINDOW));
    EXPECT_TRUE(a.main().messageWindow().isVisible());
    EXPECT_TRUE(a.main().messageWindowShown());
    EXPECT_EQ(a.main().menuItemText(MENU_SHOW_MESSAGE_WINDOW), messageWindowItemText(true));
    ASSERT_EQ(a.main().messageWindow().list().count(), 2);
    EXPECT_EQ(a.main().messageWindow().list().itemText(1), "ring.wav");

    // A's text: one line in B's balloon; A's own balloon stays as it was.
    const BalloonState aBefore = a.main().balloon().content();
    sendEntry(a, d, 0);
    ASSERT_TRUE(d.runUntil([&] { return b.main().session().messageText == "よろしく"_sj; }, 5000));
    EXPECT_EQ(b.main().balloon().content().mode, BALLOON_TEXT);
    EXPECT_EQ(b.main().balloon().content().lineCount, 1);
    EXPECT_TRUE(b.main().balloon().isVisible());
    EXPECT_EQ(b.main().balloon().rect().height(), balloonHeight(b, 1));
    EXPECT_EQ(a.main().balloon().content().mode, aBefore.mode);
    EXPECT_EQ(a.main().balloon().content().lines, aBefore.lines);

    // B's 30-byte text: two lines in A's balloon.
    sendEntry(b, d, 0);
    ASSERT_TRUE(d.runUntil([&] { return a.main().session().messageText == thirty; }, 5000));
    EXPECT_EQ(a.main().balloon().content().mode, BALLOON_TEXT);
    EXPECT_EQ(a.main().balloon().content().lineCount, 2);
    EXPECT_EQ(a.main().balloon().rect().height(), balloonHeight(a, 2));

    // A's WAV name: "WAVE再生" in B's balloon, and B plays the name A registered.
    sendEntry(a, d, 1);
    ASSERT_TRUE(d.runUntil([&] { return b.main().balloon().content().mode == BALLOON_WAV; }, 5000));
    EXPECT_EQ(b.main().session().messageText, "WAVE再生"_sj);
    EXPECT_EQ(b.main().balloon().content().lineCount, 1);
    EXPECT_EQ(b.sound().wavs, std::vector<std::string>{"ring.wav"});
    EXPECT_TRUE(a.sound().wavs.empty());

    // And hidden again: "発言表示".
    ASSERT_TRUE(d.chooseMenuItem(a.main(), MENU_SHOW_MESSAGE_WINDOW));
    EXPECT_FALSE(a.main().messageWindow().isVisible());
    EXPECT_EQ(a.main().menuItemText(MENU_SHOW_MESSAGE_WINDOW), messageWindowItemText(false));
    a.main().close();
    b.main().close();
}

TEST(Chat, AgainstTheComputerTheMessageWindowStaysGreyed) {
    Folder folder;
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    Player p(folder, "/N:Taro", "lock");
    ASSERT_TRUE(p.started());
    // Before the entry the item can be used; choosing the computer greys it.
    EXPECT_TRUE(p.main().isMenuItemEnabled(MENU_SHOW_MESSAGE_WINDOW));
    ASSERT_TRUE(enterComputerMatch(p, answers, d));
    EXPECT_FALSE(p.main().isMenuItemEnabled(MENU_SHOW_MESSAGE_WINDOW));
    EXPECT_FALSE(d.chooseMenuItem(p.main(), MENU_SHOW_MESSAGE_WINDOW));
    EXPECT_FALSE(p.main().messageWindow().isVisible());
    // And there is no diagnostics window without /EJ.
    EXPECT_FALSE(p.main().diagnosticsWindow().exists());
}

// The five texts of the diagnostics window, after one tick's worth of reading.
std::vector<std::string> shown(Player& p) {
    DiagnosticsWindow& w = p.main().diagnosticsWindow();
    w.showSlots();
    std::vector<std::string> out;
    for (int i = 0; i < 5; ++i) {
        out.push_back(text::toUtf8(w.button(i).text()));
    }
    return out;
}

TEST(Chat, TheDiagnosticsWindowWatchesAWholeMatch) {
    Folder folder;
    folder.write("S_USER.INF", kRules);
    ui::UiTestDriver d(application());
    Answers answers(d);
    Player a(folder, "/EJ /N:Aoi", "lock-a");
    ASSERT_TRUE(a.started());
    DiagnosticsWindow& w = a.main().diagnosticsWindow();
    ASSERT_TRUE(w.exists());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.rect().left, 0);
    EXPECT_EQ(w.rect().top, 0);

    // Its own timer fills the buttons five seconds after the start.
    EXPECT_EQ(w.button(0).text(), "");
    answers.entryButton(a.main(), ENTRY_NETWORK_BUTTON);
    ASSERT_TRUE(d.runUntil([&] { return !w.button(0).text().empty(); }, 7000));
    EXPECT_EQ(text::toUtf8(w.button(0).text()), "参加=  0");
    EXPECT_EQ(shown(a), (std::vector<std::string>{"参加=  0", "S配置=-999", "G配置=-999",
                                                  "S弾=-999", "G弾=-999"}));

    ASSERT_TRUE(d.runUntil([&] { return a.game().phase == PHASE_PLACEMENT; }, 15000));
    a.dragShip(d, 0, 9, 0, true);
    a.dragShip(d, 1, 9, 4, true);
    a.dragShip(d, 2, 9, 7, true);
    ASSERT_TRUE(a.fire(d));
    EXPECT_EQ(shown(a)[1], "S配置=  1");

    Player b(folder, "/N:Ben", "lock-b");
    ASSERT_TRUE(b.started());
    EXPECT_FALSE(b.main().diagnosticsWindow().exists());
    joinAndPlace(b, d, answers);
    EXPECT_EQ(shown(a)[0], "参加=  1");
    EXPECT_EQ(shown(a)[2], "G配置=  1");
    ASSERT_TRUE(d.runUntil(
        [&] { return a.game().phase == PHASE_AIMING && b.game().phase == PHASE_AIMING; }, 5000));
    EXPECT_EQ(shown(a), (std::vector<std::string>{"参加=  1", "S配置=  2", "G配置=  2", "S弾=-999",
                                                  "G弾=-999"}));

    // Two rounds: each volley flag goes to 1 when fired and to 2 when taken.
    for (int round = 1; round <= 2; ++round) {
        markColumn9(a, d, round == 1 ? 0 : 7, round == 1 ? 7 : 2);
        // A volley fired soon after the peer took the last one waits out the peer's time
        // to read that one before its flag goes up.
        ASSERT_TRUE(a.fire(d));
        EXPECT_TRUE(d.runUntil([&] { return shown(a)[3] == "S弾=  1"; }, 5000)) << round;
        ASSERT_TRUE(b.fire(d));
        EXPECT_TRUE(d.runUntil([&] { return shown(a)[4] == "G弾=  1"; }, 5000)) << round;
        ASSERT_TRUE(d.runUntil([&] { return a.gone() || shown(a)[3] == "S弾=  2"; }, 5000));
        if (round == 1) {
            ASSERT_TRUE(d.runUntil(
                [&] { return a.game().currentRound == 2 && b.game().currentRound == 2; }, 5000));
            EXPECT_EQ(shown(a)[4], "G弾=  2");
        }
    }
    ASSERT_TRUE(d.runUntil([&] { return a.gone() && b.gone(); }, 10000));
    EXPECT_EQ(a.game().matchResult, RESULT_WON);
}

TEST(Chat, AGameInstanceAndARobotProcessChatBothWays) {
    Folder folder;
    folder.write("S_USER.INF", kRules + "[Cho]\r\nMES03=" + "ありがとう"_sj + "\r\n");
    const std::string command = std::string(VOMAKL_ROBOT) +
                                " --poll 20 --seed 7 --timeout 60 --say 'こんにちは、ロボです' " +
                                folder.path + " 2>&1";
    FILE* robot = popen(command.c_str(), "r");
    ASSERT_NE(robot, nullptr);

    ui::UiTestDriver d(application());
    Answers answers(d);
    ASSERT_TRUE(d.runUntil([&] { return folder.exists("S_GAME.INF"); }, 10000));
    d.runFor(300);
    Player p(folder, "/N:Cho", "lock");
    ASSERT_TRUE(p.started());
    joinAndPlace(p, d, answers);
    ASSERT_TRUE(d.runUntil([&] { return p.game().phase == PHASE_AIMING; }, 10000));

    // The robot's message arrives once the fleets are exchanged; ours goes back.
    ASSERT_TRUE(
        d.runUntil([&] { return p.main().session().messageText == "こんにちは、ロボです"_sj; }, 10000));
    EXPECT_EQ(p.main().balloon().content().mode, BALLOON_TEXT);
    sendEntry(p, d, 0);

    // Then the match is played out, so that the robot ends.
    fireWholeVolleys(p, d);
    ASSERT_TRUE(p.gone());
    const auto [out, status] = readToTheEnd(robot);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("message: ありがとう\n"), std::string::npos) << out;
    EXPECT_NE(out.find("result: "), std::string::npos) << out;
}

}  // namespace
}  // namespace vomakl::runtest
