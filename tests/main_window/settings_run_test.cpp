// The settings menu's dialogs in whole runs through the main window: a rule change ends the
// run and the next start plays the new rules; colours changed mid-match redraw the window;
// a new return speed acts at once.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/layout.h"
#include "app/ui/menu.h"
#include "board/colours.h"
#include "board/dock.h"
#include "board/ui/colour_dialog.h"
#include "board/ui/speed_dialog.h"
#include "game/ui/rule_dialog.h"
#include "net/ui/entry_dialog.h"
#include "platform/text/text.h"
#include "run_fixture.h"
#include "screen/ui/placement.h"

namespace vomakl::runtest {
namespace {

using namespace vomakl::literals;

TEST(RuleChange, EndsTheRunAndTheNextStartPlaysTheNewRules) {
    Folder folder;
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    std::vector<ui::MessageBoxInfo> boxes;
    answerBoxes(d, boxes);
    {
        Player p(folder, "/EJ /N:Taro", "lock");
        ASSERT_TRUE(p.started());
        ASSERT_TRUE(enterComputerMatch(p, answers, d));
        p.dragShip(d, 0, 0, 0, false);  // a ship already on the board changes nothing

        bool ruleDialog = false;
        answers.atOtherDialog = [&](ui::Dialog& dialog) {
            ruleDialog = dialog.caption() == "ルール設定"_sj;
            d.chooseListEntry(dialog, RULE_BOARD, 4);            // 9 x 9
            d.chooseListEntry(dialog, RULE_COUNT_FIRST + 2, 0);  // one Destroyer
            d.chooseListEntry(dialog, RULE_ROUNDS, 0);           // 6 rounds
            d.click(dialog, RULE_OK);
        };
        ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_RULES));
        EXPECT_TRUE(ruleDialog);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "ルールが変更されたので，いったん終了します"_sj);
        EXPECT_EQ(boxes[0].caption, "VomakL：注意"_sj);
        ASSERT_TRUE(d.runUntil([&] { return p.gone(); }, 5000));
        // This run's match kept its rules to the end.
        EXPECT_EQ(p.game().rules, RuleSet{});
        answers.atOtherDialog = {};
    }
    const std::string stored = folder.read("S_USER.INF");
    EXPECT_NE(stored.find("[COMMON]\r\nNKAN=1,1,1\r\nAKAN=3,2,2\r\nMASUME=9\r\nKAISEN=6\r\n"
                          "DAMAGE=0\r\n"),
              std::string::npos)
        << stored;

    // The next start: a 9 x 9 board, three ships, six rounds. The test mode's computer fires
    // column c in round c + 1 and column 8 below its top three rows in round 9, so a fleet in
    // the columns from 6 on, below row 2, is out of its reach for six rounds: the match is a
    // draw after exactly the six rounds set.
    Player q(folder, "/EJ /N:Taro", "lock");
    ASSERT_TRUE(q.started());
    ASSERT_TRUE(enterComputerMatch(q, answers, d));
    RuleSet expected;
    expected.boardSize = 9;
    expected.shipCount = {1, 1, 1};
    expected.roundLimit = 6;
    EXPECT_EQ(q.game().rules, expected);
    const WindowRect r = mainWindowRect(application().metrics(), q.cellSize(), expected);
    EXPECT_EQ(q.main().rect().width(), r.width);
    EXPECT_EQ(q.main().rect().height(), r.height);
    int ships = 0;
    for (int i = 0; i < MAX_SHIPS; ++i) {
        ships += q.table().fleetRecords[static_cast<std::size_t>(i)].type >= 0 ? 1 : 0;
    }
    EXPECT_EQ(ships, 3);
    EXPECT_TRUE(q.main().isMenuItemEnabled(MENU_RULES));

    q.dragShip(d, 0, 8, 3, true);
    q.dragShip(d, 1, 6, 7, false);  // row 7, columns 6 to 8
    q.dragShip(d, 2, 7, 8, false);  // row 8, columns 7 and 8
    ASSERT_TRUE(placementComplete(q.table()));
    ASSERT_TRUE(q.fire(d));
    EXPECT_FALSE(q.main().isMenuItemEnabled(MENU_RULES));
    const int played = playEmptyVolleys(q, d);
    ASSERT_TRUE(d.runUntil([&] { return q.gone(); }, 10000));
    EXPECT_EQ(played, 6);
    EXPECT_EQ(q.game().currentRound, 7);
    EXPECT_EQ(q.game().matchResult, RESULT_DRAW);
}

TEST(RuleChange, CancelKeepsTheRunAndTheFile) {
    Folder folder;
    folder.write("S_USER.INF", "[COMMON]\r\nKAISEN=20\r\n");
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    std::vector<ui::MessageBoxInfo> boxes;
    answerBoxes(d, boxes);
    Player p(folder, "/EJ /N:Taro", "lock");
    ASSERT_TRUE(p.started());
    ASSERT_TRUE(enterComputerMatch(p, answers, d));
    answers.atOtherDialog = [&](ui::Dialog& dialog) {
        d.chooseListEntry(dialog, RULE_BOARD, 0);
        d.click(dialog, RULE_CANCEL);
    };
    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_RULES));
    d.runFor(100);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(p.gone());
    EXPECT_EQ(p.game().rules.roundLimit, 20);
    EXPECT_EQ(folder.read("S_USER.INF"), "[COMMON]\r\nKAISEN=20\r\n");
    answers.atOtherDialog = {};
}

// The colours of a cell's interior, with the counts of two colours in it.
struct CellCount {
    int newColour = 0;
    int oldColour = 0;
};

CellCount countIn(ui::UiTestDriver& d, Player& p, BoardSide side, int col, int row, ui::Colour now,
                  ui::Colour before) {
    const BoardGeometry g = p.geometry();
    const Point o = g.cellOrigin(side, col, row);
    const Rect cell = Rect::xywh(o.x + 2, o.y + 2, g.cellSize - 4, g.cellSize - 4);
    return {d.countPixels(p.main(), cell, now), d.countPixels(p.main(), cell, before)};
}

TEST(ColourChange, MidMatchTheWholeWindowIsRedrawnInTheNewColours) {
    Folder folder;
    folder.write("S_USER.INF", "[COMMON]\r\nNKAN=1,1,1\r\nKAISEN=6\r\n[Taro]\r\nSPEED=10\r\n");
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    std::vector<ui::MessageBoxInfo> boxes;
    answerBoxes(d, boxes);
    Player p(folder, "/EJ /N:Taro", "lock");
    ASSERT_TRUE(p.started());
    ASSERT_TRUE(enterComputerMatch(p, answers, d));
    p.dragShip(d, 0, 9, 0, true);
    p.dragShip(d, 1, 9, 4, true);
    p.dragShip(d, 2, 9, 7, true);
    ASSERT_TRUE(p.fire(d));
    // Round 1: two marks on the radar board, the computer's volley on the fleet board.
    d.press(p.main(), ui::MouseButton::Left, p.radarCell(5, 5));
    d.press(p.main(), ui::MouseButton::Left, p.radarCell(6, 6));
    ASSERT_TRUE(p.fire(d));
    ASSERT_TRUE(d.runUntil([&] { return p.game().phase == PHASE_AIMING; }, 5000));
    ASSERT_EQ(p.game().currentRound, 2);

    const BoardColours before;
    const BoardColours after{{10, 20, 30}, {200, 100, 50}};
    answers.atOtherDialog = [&](ui::Dialog& dialog) {
        d.scroll(dialog, SELPAT_BAR_FIRST, ui::ScrollCode::ThumbPosition, 10);
        d.scroll(dialog, SELPAT_BAR_FIRST + 1, ui::ScrollCode::ThumbPosition, 20);
        d.scroll(dialog, SELPAT_BAR_FIRST + 2, ui::ScrollCode::ThumbPosition, 30);
        d.click(dialog, SELPAT_BACKGROUND);
        d.scroll(dialog, SELPAT_BAR_FIRST, ui::ScrollCode::ThumbPosition, 200);
        d.scroll(dialog, SELPAT_BAR_FIRST + 1, ui::ScrollCode::ThumbPosition, 100);
        d.scroll(dialog, SELPAT_BAR_FIRST + 2, ui::ScrollCode::ThumbPosition, 50);
        // The main window is not repainted while the dialog is open.
        EXPECT_EQ(d.pixel(p.main(), 1, 1), colourRef(before.background));
        d.click(dialog, SELPAT_OK);
    };
    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_COLOURS));
    answers.atOtherDialog = {};
    EXPECT_EQ(p.main().boardView().colours, after);

    const ui::Colour board = colourRef(after.board);
    const ui::Colour oldBoard = colourRef(before.board);
    EXPECT_EQ(d.pixel(p.main(), 1, 1), colourRef(after.background));
    const Rect client = p.main().clientRect();
    EXPECT_EQ(d.countPixels(p.main(), client, colourRef(before.background)), 0);
    EXPECT_EQ(d.countPixels(p.main(), client, oldBoard), 0);
    // An empty radar cell, a marked one, an own ship's cell and a shot cell of the fleet
    // board: each shows the new board colour where nothing covers it, none the old one.
    const struct {
        BoardSide side;
        int col, row;
    } cells[] = {{BoardSide::Radar, 2, 8},
                 {BoardSide::Radar, 5, 5},
                 {BoardSide::Fleet, 9, 1},
                 {BoardSide::Fleet, 0, 0}};
    for (const auto& c : cells) {
        const CellCount n = countIn(d, p, c.side, c.col, c.row, board, oldBoard);
        EXPECT_GT(n.newColour, 0) << c.col << "," << c.row;
        EXPECT_EQ(n.oldColour, 0) << c.col << "," << c.row;
    }
    // The mark and the shot still stand over the board colour.
    const int interior = (p.cellSize() - 4) * (p.cellSize() - 4);
    EXPECT_LT(countIn(d, p, BoardSide::Radar, 5, 5, board, oldBoard).newColour, interior);
    EXPECT_EQ(countIn(d, p, BoardSide::Radar, 2, 8, board, oldBoard).newColour, interior);
    EXPECT_LT(countIn(d, p, BoardSide::Fleet, 0, 0, board, oldBoard).newColour, interior);
    EXPECT_NE(folder.read("S_USER.INF").find("BANIRO=10,20,30,200,100,50\r\n"), std::string::npos);
    for (const ui::MessageBoxInfo& b : boxes) {
        EXPECT_NE(b.caption, "VomakL：注意"_sj) << text::toUtf8(b.text);
    }
}

// During the placement the ships' saved backgrounds hold the window under them: after a
// change of colours, a ship that leaves the dock or a cell leaves the new colours behind.
TEST(ColourChange, DuringThePlacementAShipThatMovesLeavesTheNewColours) {
    Folder folder;
    folder.write("S_USER.INF", "[Taro]\r\nSPEED=10\r\n");
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    Player p(folder, "/EJ /N:Taro", "lock");
    ASSERT_TRUE(p.started());
    ASSERT_TRUE(enterComputerMatch(p, answers, d));
    p.dragShip(d, 0, 0, 0, false);

    const BoardColours before;
    const BoardColours after{{250, 240, 10}, {20, 40, 90}};
    answers.atOtherDialog = [&](ui::Dialog& dialog) {
        for (int c = 0; c < 3; ++c) {
            d.scroll(dialog, SELPAT_BAR_FIRST + c, ui::ScrollCode::ThumbPosition,
                     c == 0 ? 250 : c == 1 ? 240 : 10);
        }
        d.click(dialog, SELPAT_BACKGROUND);
        for (int c = 0; c < 3; ++c) {
            d.scroll(dialog, SELPAT_BAR_FIRST + c, ui::ScrollCode::ThumbPosition,
                     c == 0 ? 20 : c == 1 ? 40 : 90);
        }
        d.click(dialog, SELPAT_OK);
    };
    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_COLOURS));
    answers.atOtherDialog = {};
    ASSERT_EQ(p.main().boardView().colours, after);

    p.dragShip(d, 1, 0, 2, false);  // out of the dock
    p.dragShip(d, 0, 3, 5, true);   // off the cells it stood on, turned on the way
    ASSERT_EQ(p.game().myFleet.at(3, 8), Battleship);
    const Rect client = p.main().clientRect();
    EXPECT_EQ(d.countPixels(p.main(), client, colourRef(before.background)), 0);
    EXPECT_EQ(d.countPixels(p.main(), client, colourRef(before.board)), 0);
    // Where the two ships stood: the new background in the dock, the new board on the cells.
    const ShipRecord& cruiser = p.table().fleetRecords[1];
    EXPECT_EQ(d.pixel(p.main(), cruiser.homeX + 5, cruiser.homeY + 5), colourRef(after.background));
    const Point cell = p.geometry().cellOrigin(BoardSide::Fleet, 1, 0);
    EXPECT_EQ(d.pixel(p.main(), cell.x + 5, cell.y + 5), colourRef(after.board));
}

TEST(SpeedChange, TheNewSpeedActsOnTheNextGlideAtOnce) {
    Folder folder;
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    Player p(folder, "/EJ /N:Taro", "lock");
    ASSERT_TRUE(p.started());
    ASSERT_TRUE(enterComputerMatch(p, answers, d));
    EXPECT_EQ(p.main().boardView().returnSpeed, 1);
    int seenInDialog = 0;
    answers.atOtherDialog = [&](ui::Dialog& dialog) {
        d.scroll(dialog, SPEED_BAR, ui::ScrollCode::ThumbPosition, 10);
        seenInDialog = p.main().boardView().returnSpeed;
        d.pressEnter(dialog);
    };
    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_SPEED));
    answers.atOtherDialog = {};
    EXPECT_EQ(seenInDialog, 10);
    EXPECT_NE(folder.read("S_USER.INF").find("[Taro]\r\nSPEED=10\r\n"), std::string::npos);
    // A ship dropped on the board snaps into place through the new speed.
    p.dragShip(d, 0, 2, 2, false);
    EXPECT_EQ(p.game().myFleet.at(2, 2), Battleship);
}

}  // namespace
}  // namespace vomakl::runtest

namespace vomakl::runtest {
namespace {

// Before the entry dialog has named the player, the dialogs store into the section with the
// empty name, as the sound switch does; the game set-up then reads the player's own section.
TEST(SettingsDuringTheOpening, TheDialogsWorkAndStoreUnderTheEmptyName) {
    Folder folder;
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    Player p(folder, "/EJ /N:Taro", "lock");
    ASSERT_TRUE(p.started());
    ASSERT_EQ(p.game().phase, PHASE_OPENING);
    answers.atOtherDialog = [&](ui::Dialog& dialog) {
        if (dialog.caption() == "艦戻り速度"_sj) {
            d.scroll(dialog, SPEED_BAR, ui::ScrollCode::PageRight);
        }
        d.pressEnter(dialog);
    };
    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_SPEED));
    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_COLOURS));
    answers.atOtherDialog = {};
    EXPECT_TRUE(titleShown(p.game().phase));
    EXPECT_EQ(folder.read("S_USER.INF"), "[]\r\nSPEED=3\r\nBANIRO=0,128,255,128,255,128\r\n");
    ASSERT_TRUE(enterComputerMatch(p, answers, d));
    EXPECT_EQ(p.main().boardView().returnSpeed, 1);  // Taro's section has none
}

}  // namespace
}  // namespace vomakl::runtest

namespace vomakl::runtest {
namespace {

// The peer's last volley arrives while the colour dialog is open: the match is decided, its
// notice shown and the main window closed under the dialog, which ends with its owner.
TEST(ColourChange, TheMatchMayEndUnderTheOpenDialog) {
    Folder folder;
    folder.write("S_USER.INF", "[COMMON]\r\nNKAN=1,0,0\r\nAKAN=1,0,0\r\nKAISEN=1\r\n");
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    const auto join = [&](Player& p) {
        ASSERT_TRUE(p.started());
        answers.entryButton(p.main(), ENTRY_NETWORK_BUTTON);
        ASSERT_TRUE(d.runUntil([&] { return p.game().phase == PHASE_PLACEMENT; }, 15000));
        p.dragShip(d, 0, 9, 0, true);
        ASSERT_TRUE(p.fire(d));
    };
    Player a(folder, "/N:Aoi", "lock-a");
    join(a);
    Player b(folder, "/N:Ben", "lock-b");
    join(b);
    ASSERT_TRUE(d.runUntil(
        [&] { return a.game().phase == PHASE_AIMING && b.game().phase == PHASE_AIMING; }, 10000));
    // B's volley is on its way; A fires and opens the dialog at once, before its next poll.
    ASSERT_TRUE(b.fire(d));
    ASSERT_TRUE(a.fire(d));

    bool endedWithItsOwner = false;
    answers.atOtherDialog = [&](ui::Dialog& dialog) {
        if (dialog.caption() != "盤色設定"_sj) {
            return;
        }
        d.scroll(dialog, SELPAT_BAR_FIRST, ui::ScrollCode::Right);
        EXPECT_EQ(a.game().phase, PHASE_WAIT_VOLLEY);
        endedWithItsOwner = d.runUntil([&] { return !dialog.isRunning(); }, 20000);
        if (dialog.isRunning()) {
            d.click(dialog, SELPAT_OK);
        }
    };
    ASSERT_TRUE(d.chooseMenuItem(a.main(), MENU_COLOURS));
    answers.atOtherDialog = {};
    EXPECT_TRUE(endedWithItsOwner);
    ASSERT_TRUE(d.runUntil([&] { return a.gone() && b.gone(); }, 20000));
    EXPECT_EQ(a.game().matchResult, RESULT_DRAW);
    EXPECT_EQ(b.game().matchResult, RESULT_DRAW);
    EXPECT_EQ(answers.notices.size(), 2u);
}

}  // namespace
}  // namespace vomakl::runtest
