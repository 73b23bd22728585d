// Hand-written rules in whole runs through the main window: a round count the rule dialog
// does not offer (20) lasts 20 rounds on both sides, against a second window and against the
// robot; bad values give a playable game and dialogs that hold what they show.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/ui/menu.h"
#include "board/dock.h"
#include "board/ui/colour_dialog.h"
#include "board/ui/speed_dialog.h"
#include "net/ui/entry_dialog.h"
#include "platform/text/text.h"
#include "run_fixture.h"

namespace vomakl::runtest {
namespace {

using namespace vomakl::literals;

// A round count the rule dialog does not offer, written by hand: both sides read it as it
// stands and play 20 rounds. One Battleship of power 1 a side keeps the peer's single shot a
// round from deciding the match early; the player fires nothing.
const std::string kTwentyRounds =
    "[COMMON]\r\nNKAN=1,0,0\r\nAKAN=1,0,0\r\nMASUME=10\r\nKAISEN=20\r\nDAMAGE=0\r\n";

void joinWithOneShip(Player& p, ui::UiTestDriver& d, Answers& answers) {
    answers.entryButton(p.main(), ENTRY_NETWORK_BUTTON);
    ASSERT_TRUE(d.runUntil([&] { return p.game().phase == PHASE_PLACEMENT; }, 15000));
    EXPECT_EQ(p.game().rules.roundLimit, 20);
    p.dragShip(d, 0, 9, 0, true);
    ASSERT_TRUE(placementComplete(p.table()));
    ASSERT_TRUE(p.fire(d));
}

TEST(TwentyRounds, TwoWindowsPlayAllTwentyAndAgree) {
    Folder folder;
    folder.write("S_USER.INF", kTwentyRounds);
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    Player a(folder, "/N:Aoi", "lock-a");
    ASSERT_TRUE(a.started());
    joinWithOneShip(a, d, answers);
    Player b(folder, "/N:Ben", "lock-b");
    ASSERT_TRUE(b.started());
    joinWithOneShip(b, d, answers);
    int rounds = 0;
    while (!(a.gone() && b.gone()) && rounds < 25) {
        ASSERT_TRUE(d.runUntil(
            [&] {
                return a.gone() || b.gone() ||
                       (a.game().phase == PHASE_AIMING && b.game().phase == PHASE_AIMING);
            },
            20000));
        if (a.gone() || b.gone()) {
            break;
        }
        ASSERT_TRUE(a.fire(d));
        ASSERT_TRUE(b.fire(d));
        ++rounds;
        ASSERT_TRUE(d.runUntil(
            [&] {
                return a.gone() || b.gone() ||
                       (a.game().currentRound > rounds && b.game().currentRound > rounds);
            },
            20000));
    }
    ASSERT_TRUE(d.runUntil([&] { return a.gone() && b.gone(); }, 20000));
    EXPECT_EQ(rounds, 20);
    EXPECT_EQ(a.game().currentRound, 21);
    EXPECT_EQ(b.game().currentRound, 21);
    EXPECT_EQ(a.game().matchResult, RESULT_DRAW);
    EXPECT_EQ(b.game().matchResult, RESULT_DRAW);
}

TEST(TwentyRounds, AgainstARobotProcessBothSidesCountTwenty) {
    Folder folder;
    folder.write("S_USER.INF", kTwentyRounds);
    const std::string command =
        std::string(VOMAKL_ROBOT) + " --poll 20 --seed 7 --timeout 120 " + folder.path + " 2>&1";
    FILE* robot = popen(command.c_str(), "r");
    ASSERT_NE(robot, nullptr);
    ui::UiTestDriver d(application());
    Answers answers(d);
    ASSERT_TRUE(d.runUntil([&] { return folder.exists("S_GAME.INF"); }, 10000));
    d.runFor(300);
    Player p(folder, "/N:Cho", "lock");
    ASSERT_TRUE(p.started());
    joinWithOneShip(p, d, answers);
    int rounds = 0;
    while (!p.gone() && rounds < 25) {
        if (!d.runUntil([&] { return p.gone() || p.game().phase == PHASE_AIMING; }, 20000) ||
            p.gone()) {
            break;
        }
        ASSERT_TRUE(p.fire(d));
        ++rounds;
        ASSERT_TRUE(
            d.runUntil([&] { return p.gone() || p.game().phase != PHASE_WAIT_VOLLEY; }, 20000));
    }
    ASSERT_TRUE(p.gone());
    const auto [out, status] = readToTheEnd(robot);
    EXPECT_EQ(status, 0) << out;
    // The robot's one shot a round missed the Battleship for 20 rounds with this seed; had
    // either side counted other rounds, one of them would end before the other.
    EXPECT_EQ(rounds, 20);
    EXPECT_EQ(p.game().matchResult, RESULT_DRAW);
    EXPECT_NE(out.find("result: draw"), std::string::npos) << out;
    EXPECT_NE(out.find("rounds: 20"), std::string::npos) << out;
}

TEST(BadInput, HandWrittenValuesGiveAPlayableGameAndDialogsThatHoldThem) {
    Folder folder;
    folder.write("S_USER.INF",
                 "[COMMON]\r\nNKAN=,,\r\nMASUME=-5\r\nKAISEN=abc\r\n"
                 "[Taro]\r\nBANIRO=300,-5,abc,x,,999\r\nSPEED=999999999999\r\n");
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    std::vector<ui::MessageBoxInfo> boxes;
    answerBoxes(d, boxes);
    Player p(folder, "/EJ /N:Taro", "lock");
    ASSERT_TRUE(p.started());
    ASSERT_TRUE(enterComputerMatch(p, answers, d));

    // The lowest board the game serves, the default fleet for a list without numbers, one
    // round for a count without digits.
    RuleSet expected;
    expected.boardSize = LOWEST_BOARD;
    expected.roundLimit = 1;
    EXPECT_EQ(p.game().rules, expected);
    const Rect client = p.main().clientRect();
    for (int i = 0; i < 4; ++i) {
        const ShipRecord& rec = p.table().fleetRecords[static_cast<std::size_t>(i)];
        EXPECT_GE(rec.homeX, 0) << i;
        EXPECT_LE(rec.homeX + shipLength[static_cast<std::size_t>(rec.type)] * p.cellSize(),
                  client.right)
            << i;
    }
    EXPECT_EQ(p.main().boardView().returnSpeed, 2147483647);

    // The speed dialog shows the stored value and steps into range without overflowing.
    answers.atOtherDialog = [&](ui::Dialog& dialog) {
        EXPECT_EQ(dialog.item(SPEED_VALUE).text(), "2147483647");
        d.scroll(dialog, SPEED_BAR, ui::ScrollCode::LineRight);
        EXPECT_EQ(dialog.item(SPEED_VALUE).text(), "10");
        d.click(dialog, SPEED_OK);
    };
    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_SPEED));
    EXPECT_EQ(p.main().boardView().returnSpeed, 10);
    // The colour dialog shows the hand-written numbers and holds what it changes to a byte.
    answers.atOtherDialog = [&](ui::Dialog& dialog) {
        EXPECT_EQ(dialog.item(SELPAT_EDIT_FIRST).text(), "300");
        EXPECT_EQ(dialog.item(SELPAT_EDIT_FIRST + 1).text(), "-5");
        d.scroll(dialog, SELPAT_BAR_FIRST, ui::ScrollCode::PageRight);
        d.click(dialog, SELPAT_OK);
    };
    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_COLOURS));
    answers.atOtherDialog = {};
    EXPECT_EQ(p.main().boardView().colours.board, (Rgb{255, -5, 0}));
    // A run of commas is one separator: "x,,999" gives 0, 999 and a missing 0.
    EXPECT_EQ(p.main().boardView().colours.background, (Rgb{0, 999, 0}));

    // The fleet fits the 4 x 4 board row by row; one round is played and drawn.
    p.dragShip(d, 0, 0, 0, false);
    p.dragShip(d, 1, 0, 1, false);
    p.dragShip(d, 2, 0, 2, false);
    p.dragShip(d, 3, 0, 3, false);
    ASSERT_TRUE(placementComplete(p.table()));
    ASSERT_TRUE(p.fire(d));
    EXPECT_EQ(playEmptyVolleys(p, d), 1);
    ASSERT_TRUE(d.runUntil([&] { return p.gone(); }, 10000));
    EXPECT_EQ(p.game().matchResult, RESULT_DRAW);
    EXPECT_EQ(p.game().currentRound, 2);
    const std::string stored = folder.read("S_USER.INF");
    EXPECT_NE(stored.find("BANIRO=255,-5,0,0,999,0\r\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("SPEED=10\r\n"), std::string::npos) << stored;
}

}  // namespace
}  // namespace vomakl::runtest
