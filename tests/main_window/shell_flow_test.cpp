// Start-up and the main window's own rules outside the rounds: the one-instance guard, the
// window's rectangle, the caption, the placement confirmation, the menu and closing early.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "board/dock.h"
#include "app/ui/menu.h"
#include "game/round.h"
#include "net/ui/entry_dialog.h"
#include "platform/files/presence.h"
#include "platform/text/text.h"
#include "run_fixture.h"

namespace vomakl::runtest {
namespace {

using namespace vomakl::literals;

// The one run of the opening on the real clock: its ticks are the toolkit's own timers.
TEST(StartUp, ASecondStartInTheSessionIsRefusedAndLeavesTheFirstAlone) {
    Folder folder;
    ui::UiTestDriver d(application());
    Answers answers(d);
    Player first(folder, "", "lock");
    ASSERT_TRUE(first.started());

    std::vector<ui::MessageBoxInfo> seen;
    d.onMessageBox([&](const ui::MessageBoxInfo& info) {
        seen.push_back(info);
        return std::optional(ui::BoxResult::Ok);
    });
    Player second(folder, "", "lock");
    EXPECT_FALSE(second.started());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, alreadyRunningText());
    EXPECT_EQ(seen[0].text, "貴方は既にVomakLで遊んでいます"_sj);
    EXPECT_EQ(seen[0].caption, "VomakL");
    EXPECT_EQ(seen[0].icon, ui::BoxIcon::Error);
    EXPECT_EQ(seen[0].owner, nullptr);

    // The first goes on with its opening as if nothing had happened.
    EXPECT_TRUE(first.main().exists());
    ASSERT_TRUE(d.runUntil([&] { return first.game().phase == PHASE_TITLE; }, 10000));
}

// The first frame is the main window alone: the hidden windows are made at the opening's
// first tick, or when something asks for one before it.
TEST(StartUp, TheSecondaryWindowsComeAfterTheFirstFrame) {
    Folder folder;
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Player p(folder, "", "lock");
    ASSERT_TRUE(p.started());
    EXPECT_TRUE(p.main().isVisible());
    EXPECT_FALSE(p.main().secondaryWindowsMade());

    d.runFor(OPENING_PERIOD_MS);
    ASSERT_TRUE(p.main().secondaryWindowsMade());
    EXPECT_EQ(p.game().phase, PHASE_OPENING);
    for (const ui::Window* w : {static_cast<const ui::Window*>(&p.main().messageWindow()),
                                static_cast<const ui::Window*>(&p.main().balloon()),
                                static_cast<const ui::Window*>(&p.main().matchTable()),
                                static_cast<const ui::Window*>(&p.main().judgementPanel())}) {
        EXPECT_TRUE(w->exists());
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->parent(), &p.main());
    }
}

TEST(StartUp, AMenuChoiceBeforeTheFirstTickFindsItsWindow) {
    Folder folder;
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Player p(folder, "", "lock");
    ASSERT_TRUE(p.started());
    ASSERT_FALSE(p.main().secondaryWindowsMade());
    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_MATCH_TABLE));
    EXPECT_TRUE(p.main().secondaryWindowsMade());
    EXPECT_TRUE(p.main().matchTable().isVisible());
    EXPECT_EQ(p.main().menuItemText(MENU_MATCH_TABLE), matchTableItemText(true));
    // The first tick makes nothing twice: the table stays as the player left it.
    d.runFor(OPENING_PERIOD_MS);
    EXPECT_TRUE(p.main().matchTable().isVisible());
}

TEST(StartUp, TheWindowStandsWhereTheScreenAndTheRulesPutIt) {
    // A 1024 x 768 screen, N = 10, one Battleship, one Cruiser, two Destroyers (the default
    // rules, as no settings file exists yet).
    Folder folder;
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Player p(folder, "", "lock");
    ASSERT_TRUE(p.started());
    const Rect r = p.main().rect();
    EXPECT_EQ(r, Rect::xywh(65, 58, 894, 651));
    EXPECT_EQ(p.main().caption(), "Vomak");
    EXPECT_TRUE(p.main().hasTimer(MAIN_TIMER));
    EXPECT_FALSE(d.inputMethodEnabled(p.main()));
}

TEST(StartUp, ClosingDuringTheOpeningEndsTheRunWithoutAnEntry) {
    Folder folder;
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    bool dialogSeen = false;
    d.onDialog([&](ui::Dialog&) { dialogSeen = true; });
    Player p(folder, "", "lock");
    ASSERT_TRUE(p.started());
    d.runFor(300);
    d.pressCloseBox(p.main());
    EXPECT_TRUE(p.gone());
    EXPECT_EQ(p.game().phase, PHASE_CLOSING);
    d.runFor(300);
    EXPECT_FALSE(dialogSeen);
    EXPECT_FALSE(folder.exists("S_GAME.INF"));
}

TEST(StartUp, AFolderWithTwoPlayersAlreadyLetsThePlayerOnlyLeave) {
    Folder folder;
    // Slot file of a match under way: both have joined, and one of them holds it.
    std::string slots(7 * 4, '\0');
    slots[0] = 1;
    folder.write("S_GAME.INF", slots);
    files::PresenceFile peer;
    ASSERT_TRUE(peer.open(folder.file("S_GAME.INF"), nullptr, {}));
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    Player p(folder, "", "lock");
    ASSERT_TRUE(p.started());
    // The fire button's handle, kept past the end of its window.
    const ui::Control fire = p.main().fireButton();
    ASSERT_TRUE(fire);
    answers.entryButton(p.main(), ENTRY_NETWORK_BUTTON);  // "不参加" in this case
    ASSERT_TRUE(d.runUntil([&] { return p.gone(); }, 10000));
    EXPECT_EQ(p.game().phase, PHASE_CLOSING);
    EXPECT_EQ(p.table().fleetRecords[0].type, -1);  // no match was set up
    EXPECT_FALSE(fire);
    EXPECT_FALSE(fire.isVisible());
    EXPECT_EQ(fire.text(), "");
    EXPECT_FALSE(p.main().fireButton().isVisible());
    // One who never joined leaves the file to the players.
    EXPECT_EQ(folder.read("S_GAME.INF"), slots);
}

TEST(StartUp, AFolderLeftByACrashedMatchIsClearedWithACautionAndJoined) {
    Folder folder;
    // Both joined, then both died: nobody holds the file.
    std::string slots(7 * 4, '\0');
    slots[0] = 1;
    folder.write("S_GAME.INF", slots);
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    std::vector<ui::MessageBoxInfo> seen;
    d.onMessageBox([&](const ui::MessageBoxInfo& info) {
        seen.push_back(info);
        return std::optional(ui::BoxResult::Ok);
    });
    Player p(folder, "", "lock");
    ASSERT_TRUE(p.started());
    answers.entryButton(p.main(), ENTRY_NETWORK_BUTTON);
    ASSERT_TRUE(d.runUntil([&] { return p.game().phase == PHASE_PLACEMENT; }, 15000));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "前回の対戦の S_GAME.INF が残っていたので削除しました。"_sj);
    EXPECT_EQ(seen[0].caption, "VomakL：注意"_sj);
    EXPECT_EQ(p.main().session().ownRole, SENTE);
    EXPECT_EQ(folder.read("S_GAME.INF").substr(0, 4), std::string(4, '\0'));  // SENTE's 0
    d.pressCloseBox(p.main());
    EXPECT_TRUE(p.gone());
    EXPECT_FALSE(folder.exists("S_GAME.INF"));
}

class Placement : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write("S_USER.INF", "[COMMON]\r\nNKAN=1,1,1\r\n[Taro]\r\nSOUND=1\r\n");
        started = std::make_unique<Player>(folder, "/EJ /N:Taro", "lock");
        answers.entryButton(player().main(), ENTRY_COMPUTER_BUTTON);
        ASSERT_TRUE(
            d.runUntil([&] { return player().game().phase == PHASE_PLACEMENT; }, 15000));
    }
    Player& player() { return *started; }
    Folder folder;
    ui::UiTestDriver d{application(), ui::TestClock::Virtual};
    Answers answers{d};
    std::unique_ptr<Player> started;
};

TEST_F(Placement, TheButtonWaitsForTheWholeFleetAndAYes) {
    Player& p = player();
    std::vector<std::string> questions;
    d.onMessageBox([&](const ui::MessageBoxInfo& info) {
        questions.push_back(info.text);
        return std::optional(ui::BoxResult::No);
    });
    p.dragShip(d, 0, 0, 0, false);
    ASSERT_TRUE(p.fire(d));  // a ship is still in the dock: nothing, not even a question
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(p.game().phase, PHASE_PLACEMENT);

    p.dragShip(d, 1, 0, 2, false);
    p.dragShip(d, 2, 0, 4, false);
    ASSERT_TRUE(placementComplete(p.table()));
    ASSERT_TRUE(p.fire(d));  // answered No
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "配置は完了しましたか"_sj);
    EXPECT_EQ(p.game().phase, PHASE_PLACEMENT);

    d.onMessageBox([](const ui::MessageBoxInfo&) { return std::optional(ui::BoxResult::Yes); });
    ASSERT_TRUE(p.fire(d));
    EXPECT_EQ(p.game().phase, PHASE_AIMING);
}

TEST_F(Placement, AShipTurnsAtTheLeftEdgeAndABadDropGlidesHome) {
    Player& p = player();
    const ShipRecord home = p.table().fleetRecords[0];
    // Horizontal at column 8 a Battleship would reach beyond the board: back to the dock.
    p.dragShip(d, 0, 8, 0, false);
    EXPECT_EQ(p.table().fleetRecords[0].posX, home.homeX);
    EXPECT_EQ(p.table().fleetRecords[0].posY, home.homeY);
    EXPECT_EQ(p.table().fleetRecords[0].orientation, HORIZONTAL);
    EXPECT_EQ(p.game().myFleet.at(8, 0), -1);

    // Across the fleet board's left edge it stands up, and lands upright.
    p.dragShip(d, 0, 8, 0, true);
    EXPECT_EQ(p.table().fleetRecords[0].orientation, VERTICAL);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(p.game().myFleet.at(8, r), Battleship) << r;
    }
    EXPECT_EQ(p.game().myFleet.at(8, 4), -1);
    // Each drop clicks.
    EXPECT_EQ(p.sound().effects.size(), 2u);
}

TEST_F(Placement, TheCaptionFollowsTheRoundAndTheMinimisedWindow) {
    Player& p = player();
    EXPECT_EQ(p.main().caption(), "Vomak");
    p.dragShip(d, 0, 0, 0, false);
    p.dragShip(d, 1, 0, 2, false);
    p.dragShip(d, 2, 0, 4, false);
    ASSERT_TRUE(p.fire(d));
    EXPECT_EQ(p.main().caption(), "VomakL【  1回戦】"_sj);
    d.minimise(p.main());
    EXPECT_EQ(p.main().caption(), "Vomak");
    d.restore(p.main());
    EXPECT_EQ(p.main().caption(), "VomakL【  1回戦】"_sj);
}

TEST_F(Placement, TheMenuTogglesTheSoundAndTheMatchTable) {
    Player& p = player();
    // "SOUND=1" in the player's section: on, marked on item 149.
    EXPECT_EQ(p.main().soundOn(), 1);
    EXPECT_TRUE(p.main().isMenuItemChecked(MENU_SOUND_ON));
    EXPECT_FALSE(p.main().isMenuItemChecked(MENU_SOUND_OFF));
    // Either item toggles, also the one already marked.
    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_SOUND_ON));
    EXPECT_EQ(p.main().soundOn(), 0);
    EXPECT_FALSE(p.main().isMenuItemChecked(MENU_SOUND_ON));
    EXPECT_TRUE(p.main().isMenuItemChecked(MENU_SOUND_OFF));
    EXPECT_EQ(p.main().settings().readSetting(SETTING_BUFFER, KEY_SOUND), "0");
    // Without sound a drop plays nothing.
    p.dragShip(d, 0, 0, 0, false);
    EXPECT_TRUE(p.sound().effects.empty());
    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_SOUND_OFF));
    EXPECT_EQ(p.main().soundOn(), 1);
    EXPECT_EQ(p.main().settings().readSetting(SETTING_BUFFER, KEY_SOUND), "1");

    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_MATCH_TABLE));
    EXPECT_TRUE(p.main().matchTable().isVisible());
    EXPECT_EQ(p.main().menuItemText(MENU_MATCH_TABLE), matchTableItemText(true));
    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_MATCH_TABLE));
    EXPECT_FALSE(p.main().matchTable().isVisible());
    EXPECT_EQ(p.main().menuItemText(MENU_MATCH_TABLE), matchTableItemText(false));

    // During the placement the settings dialogs are there; the message window comes later.
    for (const int id : {MENU_COLOURS, MENU_SPEED, MENU_RULES}) {
        EXPECT_TRUE(p.main().isMenuItemEnabled(id)) << id;
    }
    EXPECT_FALSE(d.chooseMenuItem(p.main(), MENU_SHOW_MESSAGE_WINDOW));
}

TEST_F(Placement, QuittingFromTheMenuAsksFirst) {
    Player& p = player();
    std::vector<ui::MessageBoxInfo> seen;
    ui::BoxResult answer = ui::BoxResult::No;
    d.onMessageBox([&](const ui::MessageBoxInfo& info) {
        seen.push_back(info);
        return std::optional(answer);
    });
    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_EXIT));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "ゲームを終了します"_sj);
    EXPECT_EQ(seen[0].caption, "VomakL：お知らせ"_sj);
    EXPECT_EQ(seen[0].icon, ui::BoxIcon::Information);
    EXPECT_FALSE(p.gone());
    answer = ui::BoxResult::Yes;
    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_EXIT));
    EXPECT_TRUE(p.gone());
    EXPECT_FALSE(p.main().newMatchRequested());  // 終了 starts nothing again
    EXPECT_FALSE(folder.exists("S_GAME.INF"));
}

TEST(BadSettings, HostileValuesKeepEveryWindowOnTheScreenAndTheGamePlayable) {
    Folder folder;
    // Rules beyond the dialog's ranges, colours beyond a byte, a speed beyond any use and a
    // match table far off the screen.
    folder.write("S_USER.INF",
                 "[COMMON]\r\nNKAN=9,0,-3\r\nAKAN=99,99\r\nMASUME=77\r\nKAISEN=1000\r\n"
                 "[Taro]\r\nBANIRO=999,-5,70000,1,2\r\nSPEED=2147483647999\r\n"
                 "RWIN=-99999 99999 10 10\r\nSOUND=x\r\n");
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    Player p(folder, "/N:Taro", "lock");
    ASSERT_TRUE(p.started());
    ASSERT_TRUE(enterComputerMatch(p, answers, d));

    EXPECT_EQ(p.game().rules.boardSize, 10);
    // Counts are kept where the fleet records hold them: no Cruiser, no Destroyer.
    EXPECT_EQ(p.game().rules.shipCount, (std::array<int, 3>{3, 0, 0}));
    EXPECT_EQ(p.game().rules.attackPower, (std::array<int, 3>{99, 99, 2}));
    EXPECT_EQ(p.game().rules.roundLimit, 30);
    const ScreenMetrics& m = application().metrics();
    for (const ui::Window* w : {static_cast<const ui::Window*>(&p.main()),
                                static_cast<const ui::Window*>(&p.main().matchTable())}) {
        const Rect r = w->rect();
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.right, m.screenWidth);
        EXPECT_LE(r.bottom, m.screenHeight);
    }
    EXPECT_EQ(p.main().soundOn(), 0);  // no digits: off

    // The fleet still goes onto the board, and help without its file just shows nothing.
    p.dragShip(d, 0, 0, 0, false);
    EXPECT_EQ(p.game().myFleet.at(0, 0), Battleship);
    EXPECT_TRUE(d.chooseMenuItem(p.main(), MENU_HELP));
    EXPECT_TRUE(p.main().exists());
}

}  // namespace
}  // namespace vomakl::runtest
