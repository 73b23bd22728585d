// Whole runs against the computer as a player lives them, through the main window's own
// mouse and command handling: the opening, the entry dialog, placing the fleet by dragging,
// confirming, marking and firing round by round, the result, the reveal and the closing.
//
// Test mode makes the computer predictable: its fleet ends up in the top three rows after
// round 1, and it fires column c in round c + 1 and never at column 9. So a fleet upright in
// column 9 is never hit, and one in the left columns is sunk within four rounds.

#include <gtest/gtest.h>

#include <string>

#include "app/round_texts.h"
#include "app/setting_values.h"
#include "board/colours.h"
#include "board/dock.h"
#include "board/sheet.h"
#include "board/ui/sprites.h"
#include "game/round.h"
#include "net/ui/entry_dialog.h"
#include "platform/text/text.h"
#include "run_fixture.h"

namespace vomakl::runtest {
namespace {

using namespace vomakl::literals;

// One of each type, so that the whole fleet fits upright into column 9; six rounds.
const std::string kRules =
    "[COMMON]\r\nNKAN=1,1,1\r\nAKAN=3,2,2\r\nMASUME=10\r\nKAISEN=6\r\nDAMAGE=0\r\n";

enum class Fleet { Column9, LeftColumns };

struct Scenario {
    const char* name;
    Fleet fleet;
    bool sinkTheComputer;  // fire at its ships in rounds 1 and 2, else fire empty volleys
    int result;
    const char* notice;  // UTF-8
    std::vector<int> music;
    int rounds;  // rounds played
};

class ComputerMatch : public ::testing::TestWithParam<Scenario> {};

void placeFleet(Player& p, ui::UiTestDriver& d, Fleet fleet) {
    if (fleet == Fleet::Column9) {
        p.dragShip(d, 0, 9, 0, true);
        p.dragShip(d, 1, 9, 4, true);
        p.dragShip(d, 2, 9, 7, true);
    } else {
        p.dragShip(d, 0, 0, 5, false);
        p.dragShip(d, 1, 0, 6, false);
        p.dragShip(d, 2, 0, 7, false);
    }
}

// A point of the hit-round marker that the round number leaves visible, and where the
// miss marker looks different: there the radar cell must show the hit marker's colour.
struct MarkerProbe {
    int dx = -1, dy = -1;
    ui::Colour hit = 0;
};

MarkerProbe hitMarkerProbe(int cellSize) {
    const ui::Bitmap sheet = loadShipSheet(cellSize);
    const WindowRect hit = markerSource(MARKER_OWN_HIT, cellSize);
    const WindowRect miss = markerSource(MARKER_OWN_MISS, cellSize);
    const WindowRect number = roundNumberSource(1, cellSize);
    for (int dy = 2; dy < cellSize - 2; ++dy) {
        for (int dx = 2; dx < cellSize - 2; ++dx) {
            const ui::Colour h = sheet.pixel(hit.x + dx, hit.y + dy);
            if (h != ui::WHITE && h != sheet.pixel(miss.x + dx, miss.y + dy) &&
                sheet.pixel(number.x + dx, number.y + dy) == ui::WHITE) {
                return {dx, dy, h};
            }
        }
    }
    return {};
}

TEST_P(ComputerMatch, PlaysThroughToTheResultAndCloses) {
    const Scenario& s = GetParam();
    Folder folder;
    folder.write("S_USER.INF", kRules);
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    Player p(folder, "/EJ /N:Taro", "lock");
    ASSERT_TRUE(p.started());
    answers.entryButton(p.main(), ENTRY_COMPUTER_BUTTON);
    bool revealed = false;
    answers.atNotice = [&](ui::Dialog&) {
        // The notice is up: the computer's fleet stands revealed on the radar board.
        const BoardGeometry g = p.geometry();
        const Point o = g.cellOrigin(BoardSide::Radar, 1, 1);  // a Cruiser cell
        const Rect cell = Rect::xywh(o.x + 1, o.y + 1, g.cellSize - 2, g.cellSize - 2);
        const int area = cell.width() * cell.height();
        const Point e = g.cellOrigin(BoardSide::Radar, 5, 8);  // never shot, no ship
        const Rect empty = Rect::xywh(e.x + 1, e.y + 1, g.cellSize - 2, g.cellSize - 2);
        const ui::Colour board = colourRef(BoardColours{}.board);
        revealed = d.countPixels(p.main(), cell, board) < area / 2 &&
                   d.countPixels(p.main(), empty, board) == area;
        if (s.result == RESULT_WON) {
            const ui::GoldenCheck g2 = ui::checkGolden(d, p.main(), goldenPath("match_end.png"));
            EXPECT_TRUE(g2.ok) << g2.message;
        }
    };

    // The opening: 23 ticks grow the band to 46, the 24th ends it.
    EXPECT_EQ(p.main().caption(), "Vomak");
    ASSERT_TRUE(d.runUntil([&] { return p.game().phase == PHASE_PLACEMENT; }, 15000));
    EXPECT_EQ(p.main().titleScreen().titleReveal(), 46);
    EXPECT_FALSE(p.main().opponentChats());
    EXPECT_FALSE(p.main().hasTimer(MAIN_TIMER));
    EXPECT_TRUE(p.main().fireButton().isVisible());
    EXPECT_EQ(p.main().fireButton().text(), "配置完了"_sj);

    placeFleet(p, d, s.fleet);
    ASSERT_TRUE(placementComplete(p.table()));
    ASSERT_TRUE(p.fire(d));
    ASSERT_EQ(p.game().phase, PHASE_AIMING);
    EXPECT_EQ(p.main().caption(), roundCaption(1));
    EXPECT_EQ(p.main().fireButton().text(), fireButtonText(1));
    EXPECT_TRUE(p.main().judgementPanel().isVisible());
    EXPECT_TRUE(p.main().balloon().isVisible());
    EXPECT_FALSE(p.main().isMenuItemEnabled(145));

    const BoardColours colours;
    const MarkerProbe probe = hitMarkerProbe(p.cellSize());
    int played = 0;
    while (p.game().phase == PHASE_AIMING) {
        const int round = p.game().currentRound;
        if (s.sinkTheComputer && round == 1) {
            // A mark taken back leaves the board's own colour.
            const Point spare = p.radarCell(5, 5);
            d.press(p.main(), ui::MouseButton::Left, spare);
            EXPECT_NE(d.pixel(p.main(), spare.x, spare.y), colourRef(colours.board));
            d.press(p.main(), ui::MouseButton::Right, spare);
            EXPECT_EQ(d.pixel(p.main(), spare.x, spare.y), colourRef(colours.board));
            EXPECT_EQ(p.game().marksPlaced, 0);
            for (int c = 0; c < 4; ++c) {
                d.press(p.main(), ui::MouseButton::Left, p.radarCell(c, 0));
            }
            for (int c = 0; c < 3; ++c) {
                d.press(p.main(), ui::MouseButton::Left, p.radarCell(c, 1));
            }
            EXPECT_EQ(p.game().marksPlaced, 7);
        } else if (s.sinkTheComputer && round == 2) {
            d.press(p.main(), ui::MouseButton::Left, p.radarCell(0, 2));
            d.press(p.main(), ui::MouseButton::Left, p.radarCell(1, 2));
        }
        ASSERT_TRUE(p.fire(d));
        EXPECT_FALSE(p.main().fireButton().isVisible());
        ASSERT_TRUE(d.runUntil([&] { return p.game().phase != PHASE_WAIT_VOLLEY; }, 5000));
        ++played;
        if (s.sinkTheComputer && round == 1) {
            // The report of the round, and the hit round's marker on its shots.
            EXPECT_EQ(p.main().balloon().content().mode, BALLOON_HITS);
            ASSERT_EQ(p.main().balloon().content().lineCount, 2);
            EXPECT_EQ(p.main().balloon().content().lines[0], hitReportLine(Battleship, 4));
            EXPECT_EQ(p.main().balloon().content().lines[1], hitReportLine(Cruiser, 3));
            EXPECT_TRUE(p.main().balloon().isVisible());
            EXPECT_EQ(p.game().roundHits[Battleship][1], 4);
            EXPECT_EQ(p.game().roundHits[Cruiser][1], 3);
            EXPECT_EQ(p.game().foeVolleySize, 2);  // only its Destroyer is left to fire
            ASSERT_GE(probe.dx, 0);
            const Point o = p.geometry().cellOrigin(BoardSide::Radar, 0, 0);
            EXPECT_EQ(d.pixel(p.main(), o.x + probe.dx, o.y + probe.dy), probe.hit);
        }
        if (p.game().phase == PHASE_AIMING) {
            EXPECT_TRUE(p.main().fireButton().isVisible());
            EXPECT_EQ(p.main().caption(), roundCaption(round + 1));
        }
    }
    ASSERT_TRUE(d.runUntil([&] { return p.gone(); }, 10000));

    EXPECT_EQ(played, s.rounds);
    EXPECT_EQ(p.game().matchResult, s.result);
    ASSERT_EQ(answers.notices.size(), 1u);
    EXPECT_EQ(answers.notices[0], text::toCp932(s.notice));
    EXPECT_EQ(answers.noticeCaptions[0], "VomakL：判定"_sj);
    EXPECT_EQ(p.sound().music, s.music);
    EXPECT_TRUE(revealed);
    EXPECT_EQ(p.game().phase, PHASE_CLOSING);
    // No timer ran after the opening.
    EXPECT_FALSE(p.main().hasTimer(MAIN_TIMER));

    // The match table's place went into the player's section; the slot file is gone.
    const auto rwin = rwinValue(p.main().matchTable().recordedRect());
    ASSERT_TRUE(rwin.has_value());
    const std::string stored = folder.read("S_USER.INF");
    EXPECT_NE(stored.find("[Taro]"), std::string::npos) << stored;
    EXPECT_NE(stored.find("RWIN=" + *rwin + "\r\n"), std::string::npos) << stored;
    EXPECT_FALSE(folder.exists("S_GAME.INF"));
}

INSTANTIATE_TEST_SUITE_P(
    Results, ComputerMatch,
    ::testing::Values(
        Scenario{"won", Fleet::Column9, true, RESULT_WON, "貴方の勝ちです", {1, -1}, 2},
        Scenario{"drawn", Fleet::Column9, false, RESULT_DRAW, "両軍引き分けです", {}, 6},
        Scenario{"lost", Fleet::LeftColumns, false, RESULT_LOST, "貴方の負けです", {0, -1}, 4}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace vomakl::runtest
