#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/ui/values/judgement_values.h"
#include "platform/text/text.h"

// The judgement panel's four lines: shots left to mark, and the opponent's ships left as far
// as the player's hit reports tell, cut (not rounded) to one decimal: q = (cells - hits) x
// 10 / length shown as q / 10 "." q % 10, cells = length x count (default counts 1, 1, 2).

using namespace vomakl;

namespace {

struct PanelCase {
    const char* name;
    std::function<void(Game&)> setUp;
    const char* lines[4];  // UTF-8
};

TEST(JudgementTexts, ShotsAndShipsLeft) {
    const PanelCase cases[] = {
        {"default rules before any hit",
         [](Game& g) {
             g.currentRound = 1;
             g.volleySize = 9;
         },
         {"残り弾数： 9", "残　戦艦：1.0", "残巡洋艦：1.0", "残駆逐艦：2.0"}},
        // 8 - 3 = 5 cells: q = 50 / 4 = 12; 7 shots, 3 marked: 4 left.
        {"three hits on two Battleships leave 1.25, shown 1.2",
         [](Game& g) {
             RuleSet r;
             r.shipCount = {2, 1, 2};
             g.rules = r;
             g.roundHits[Battleship][1] = 2;
             g.roundHits[Battleship][2] = 1;
             g.currentRound = 3;
             g.volleySize = 7;
             g.marksPlaced = 3;
         },
         {"残り弾数： 4", "残　戦艦：1.2", "残巡洋艦：1.0", "残駆逐艦：2.0"}},
        // 3 - 1 = 2 cells: q = 20 / 3 = 6.
        {"one hit on a single Cruiser",
         [](Game& g) {
             g.roundHits[Cruiser][1] = 1;
             g.currentRound = 2;
             g.volleySize = 9;
         },
         {"残り弾数： 9", "残　戦艦：1.0", "残巡洋艦：0.6", "残駆逐艦：2.0"}},
        {"marked as many as the volley",
         [](Game& g) {
             g.currentRound = 1;
             g.volleySize = 9;
             g.marksPlaced = 9;
         },
         {"残り弾数： 0", "残　戦艦：1.0", "残巡洋艦：1.0", "残駆逐艦：2.0"}},
        // Only round 1 counts: Destroyers 4 - 1 = 3 cells, q = 30 / 2 = 15.
        {"the round being played has no entries yet",
         [](Game& g) {
             g.roundHits[Battleship][2] = 4;  // must not count before round 2 is over
             g.roundHits[Destroyer][1] = 1;
             g.currentRound = 2;
             g.volleySize = 12;
         },
         {"残り弾数：12", "残　戦艦：1.0", "残巡洋艦：1.0", "残駆逐艦：1.5"}},
        // Rounds 1 to 30: Cruiser 3 - 3 = 0; Destroyers 4 - 3 = 1 cell, q = 10 / 2 = 5.
        {"after the last of 30 rounds every round counts, none beyond",
         [](Game& g) {
             RuleSet r;
             r.roundLimit = 30;
             g.rules = r;
             g.roundHits[Destroyer][1] = 1;
             g.roundHits[Destroyer][30] = 2;
             g.roundHits[Cruiser][30] = 3;
             g.currentRound = 31;
         },
         {"残り弾数： 0", "残　戦艦：1.0", "残巡洋艦：0.0", "残駆逐艦：0.5"}},
    };
    for (const PanelCase& c : cases) {
        Game game;
        c.setUp(game);
        const auto lines = judgementTexts(game);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(text::toUtf8(lines[static_cast<std::size_t>(i)]), c.lines[i])
                << c.name << ", line " << i;
        }
    }
}

// x = L + 10; y = boardBottom + 2 cyDlgFrame with boardBottom = 2H + 5 + N C;
// width 7 (L + 2) + 2 cxDlgFrame; height 2 (cyDlgFrame + 2H + 4).
TEST(JudgementPanelRect, UnderTheRadarBoard) {
    const struct {
        const char* what;
        int cellSize, boardSize, labelWidth, lineHeight, cxDlgFrame, cyDlgFrame;
        WindowRect expected;
    } cases[] = {
        // x = 16 + 10 = 26; y = 34 + 5 + 182 + 10 = 231;
        // w = 7 x 18 + 6 = 132; h = 2 x (5 + 34 + 4) = 86.
        {"small screen, 7 x 7", 26, 7, 16, 17, 3, 5, {26, 231, 132, 86}},
        // y = 34 + 5 + 400 + 6 = 445; w = 126 + 6 = 132; h = 2 x (3 + 34 + 4) = 82.
        {"large screen, 10 x 10", 40, 10, 16, 17, 3, 3, {26, 445, 132, 82}},
        // The start values L = 32, H = 16: x = 42; y = 32 + 5 + 200 + 8 = 245;
        // w = 7 x 34 + 8 = 246; h = 2 x (4 + 32 + 4) = 80.
        {"start values, 5 x 5", 40, 5, 32, 16, 4, 4, {42, 245, 246, 80}},
    };
    for (const auto& c : cases) {
        BoardGeometry g;
        g.cellSize = c.cellSize;
        g.boardSize = c.boardSize;
        g.charWidth = c.labelWidth / 2;
        g.labelWidth = c.labelWidth;
        g.lineHeight = c.lineHeight;
        ScreenMetrics m;
        m.cxDlgFrame = c.cxDlgFrame;
        m.cyDlgFrame = c.cyDlgFrame;
        EXPECT_EQ(judgementPanelRect(g, m), c.expected) << c.what;
    }
}

}  // namespace
