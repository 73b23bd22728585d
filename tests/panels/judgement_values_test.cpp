#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/ui/judgement_values.h"
#include "platform/text.h"

// The judgement panel's four lines: shots left to mark, and the opponent's ships left as far
// as the player's hit reports tell, cut (not rounded) to one decimal.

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
        {"three hits on two Battleships leave 1.25, shown 1.2",
         [](Game& g) {
             RuleSet r;
             r.shipCount = {2, 1, 2};
             g.setRules(r);
             g.roundHits[Battleship][1] = 2;
             g.roundHits[Battleship][2] = 1;
             g.currentRound = 3;
             g.volleySize = 7;
             g.marksPlaced = 3;
         },
         {"残り弾数： 4", "残　戦艦：1.2", "残巡洋艦：1.0", "残駆逐艦：2.0"}},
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
        {"the round being played has no entries yet",
         [](Game& g) {
             g.roundHits[Battleship][2] = 4;  // must not count before round 2 is over
             g.roundHits[Destroyer][1] = 1;
             g.currentRound = 2;
             g.volleySize = 12;
         },
         {"残り弾数：12", "残　戦艦：1.0", "残巡洋艦：1.0", "残駆逐艦：1.5"}},
        {"after the last of 30 rounds every round counts, none beyond",
         [](Game& g) {
             RuleSet r;
             r.roundLimit = 30;
             g.setRules(r);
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

TEST(JudgementPanelRect, UnderTheRadarBoard) {
    BoardGeometry g;
    g.cellSize = 26;
    g.boardSize = 7;
    g.charWidth = 8;
    g.labelWidth = 16;
    g.lineHeight = 17;
    SystemMetrics m;
    m.cxDlgFrame = 3;
    m.cyDlgFrame = 5;
    const WindowRect r = judgementPanelRect(g, m);
    EXPECT_EQ(r, (WindowRect{16 + 10, 2 * 17 + 5 + 7 * 26 + 2 * 5, 7 * 18 + 2 * 3,
                             2 * (5 + 2 * 17 + 4)}));
}

}  // namespace
