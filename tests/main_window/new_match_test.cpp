// 新しい対戦 from the main window's menu: in a running match a question first, whose No
// changes nothing; then the run ends as by 終了 and tells start-up to start the game again.
// (The new process itself is started by the program's own start-up: tests/desktop.)

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ui/main_window.h"
#include "board/dock.h"
#include "net/ui/entry_dialog.h"
#include "platform/text/text.h"
#include "run_fixture.h"

namespace vomakl::runtest {
namespace {

using namespace vomakl::literals;

const std::string kQuestion = "対戦を中断して新しい対戦を始めますか？"_sj;

TEST(NewMatch, AsksFirstOnlyWhileAMatchIsEnteredAndNotDecided) {
    const std::pair<GamePhase, bool> cases[] = {
        {PHASE_OPENING, false},  {PHASE_TITLE, false},     {PHASE_SETUP, true},
        {PHASE_PLACEMENT, true}, {PHASE_WAIT_FLEET, true}, {PHASE_WAIT_VOLLEY, true},
        {PHASE_AIMING, true},    {PHASE_GAME_OVER, false}, {PHASE_CLOSING, false},
    };
    for (const auto& [phase, asks] : cases) {
        EXPECT_EQ(MainWindow::newMatchInterrupts(phase), asks) << phaseName(phase);
    }
}

// A match against the computer in its placement, every box answered as `answer` says but
// the placement's own question, which is answered Yes.
class NewMatchAgainstTheComputer : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write("S_USER.INF", "[COMMON]\r\nNKAN=1,1,1\r\n[Taro]\r\nSOUND=1\r\n");
        d.onMessageBox([this](const ui::MessageBoxInfo& info) {
            if (info.text == "配置は完了しましたか"_sj) {
                return std::optional(ui::BoxResult::Yes);
            }
            boxes.push_back(info);
            return std::optional(answer);
        });
        player = std::make_unique<Player>(folder, "/EJ /N:Taro", "lock");
        ASSERT_TRUE(player->started());
        ASSERT_TRUE(enterComputerMatch(*player, answers, d));
    }
    void chooseNewMatch() {
        boxes.clear();
        ASSERT_TRUE(d.chooseMenuItem(player->main(), MENU_NEW_MATCH));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, kQuestion);
        EXPECT_EQ(boxes[0].caption, "VomakL：お知らせ"_sj);
        EXPECT_EQ(boxes[0].icon, ui::BoxIcon::Information);
        EXPECT_EQ(boxes[0].buttons, ui::BoxButtons::YesNo);
    }

    Folder folder;
    ui::UiTestDriver d{application(), ui::TestClock::Virtual};
    Answers answers{d};
    std::vector<ui::MessageBoxInfo> boxes;
    ui::BoxResult answer = ui::BoxResult::No;
    std::unique_ptr<Player> player;
};

TEST_F(NewMatchAgainstTheComputer, NoKeepsTheMatchInThePlacementAndInTheRounds) {
    Player& p = *player;
    const std::string settingsBefore = folder.read("S_USER.INF");
    p.dragShip(d, 0, 0, 0, false);
    chooseNewMatch();
    EXPECT_TRUE(p.main().exists());
    EXPECT_FALSE(p.main().newMatchRequested());
    EXPECT_EQ(p.game().phase, PHASE_PLACEMENT);
    EXPECT_EQ(p.game().myFleet.at(0, 0), Battleship);
    EXPECT_EQ(folder.read("S_USER.INF"), settingsBefore);  // nothing of the closing ran

    // The placement goes on and is confirmed; in the rounds No keeps the marks and the round.
    p.dragShip(d, 1, 0, 2, false);
    p.dragShip(d, 2, 0, 4, false);
    ASSERT_TRUE(placementComplete(p.table()));
    ASSERT_TRUE(p.fire(d));
    ASSERT_EQ(p.game().phase, PHASE_AIMING);
    d.press(p.main(), ui::MouseButton::Left, p.radarCell(5, 5));
    ASSERT_EQ(p.game().marksPlaced, 1);
    chooseNewMatch();
    EXPECT_FALSE(p.main().newMatchRequested());
    EXPECT_EQ(p.game().phase, PHASE_AIMING);
    EXPECT_EQ(p.game().marksPlaced, 1);
    EXPECT_TRUE(p.main().fireButton().isVisible());
    ASSERT_TRUE(p.fire(d));
    ASSERT_TRUE(d.runUntil([&] { return p.game().currentRound == 2; }, 10000));
    EXPECT_FALSE(p.gone());
}

TEST_F(NewMatchAgainstTheComputer, YesEndsTheRunAsQuittingDoesAndAsksForTheNewStart) {
    Player& p = *player;
    answer = ui::BoxResult::Yes;
    chooseNewMatch();
    EXPECT_TRUE(p.gone());
    EXPECT_TRUE(p.main().newMatchRequested());
    EXPECT_EQ(p.game().phase, PHASE_CLOSING);
    // The closing wrote the match table's place, as 終了's does.
    const auto rwin = rwinValue(p.main().matchTable().recordedRect());
    ASSERT_TRUE(rwin.has_value());
    EXPECT_NE(folder.read("S_USER.INF").find("[Taro]\r\nSOUND=1\r\nRWIN=" + *rwin + "\r\n"),
              std::string::npos)
        << folder.read("S_USER.INF");
    EXPECT_FALSE(folder.exists("S_GAME.INF"));
}

TEST(NewMatch, BeforeAMatchIsEnteredTheRunEndsWithoutAQuestion) {
    Folder folder;
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    Player p(folder, "/N:Taro", "lock");
    ASSERT_TRUE(p.started());
    d.runFor(300);
    ASSERT_EQ(p.game().phase, PHASE_OPENING);
    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_NEW_MATCH));
    EXPECT_TRUE(d.messageBoxes().empty());
    EXPECT_TRUE(p.gone());
    EXPECT_TRUE(p.main().newMatchRequested());
}

// Two players of one shared folder: the one who starts anew leaves the match as a leaver
// does, and the one who stays is the last to leave the slot file.
TEST(NewMatch, ASharedFolderMatchIsLeftAsALeaverLeavesIt) {
    Folder folder;
    folder.write("S_USER.INF", "[COMMON]\r\nNKAN=1,1,1\r\n");
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);  // every question answered Yes
    Player a(folder, "/N:Aoi", "lock-a");
    Player b(folder, "/N:Ben", "lock-b");
    ASSERT_TRUE(a.started());
    ASSERT_TRUE(b.started());
    answers.entryButton(a.main(), ENTRY_NETWORK_BUTTON);
    ASSERT_TRUE(d.runUntil([&] { return a.game().phase == PHASE_PLACEMENT; }, 15000));
    answers.entryButton(b.main(), ENTRY_NETWORK_BUTTON);
    ASSERT_TRUE(d.runUntil([&] { return b.game().phase == PHASE_PLACEMENT; }, 15000));
    ASSERT_TRUE(folder.exists("S_GAME.INF"));

    ASSERT_TRUE(d.chooseMenuItem(a.main(), MENU_NEW_MATCH));
    ASSERT_EQ(d.messageBoxes().size(), 1u);
    EXPECT_EQ(d.messageBoxes()[0].text, kQuestion);
    EXPECT_TRUE(a.gone());
    EXPECT_TRUE(a.main().newMatchRequested());
    EXPECT_TRUE(folder.exists("S_GAME.INF"));  // the other is still there
    d.pressCloseBox(b.main());
    EXPECT_TRUE(b.gone());
    EXPECT_FALSE(b.main().newMatchRequested());
    EXPECT_FALSE(folder.exists("S_GAME.INF"));
}

}  // namespace
}  // namespace vomakl::runtest
