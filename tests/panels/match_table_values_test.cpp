/*
 * Checks the match table's cell texts and positions, its row labels, the window's two sizes and
 * its place on the screen, all as values without opening a window. The game's round limit and
 * current round decide which cells exist; matchTableLayout turns limit and font into the column
 * and row sizes behind the positions. Placement uses both sizes: the created one when centred, the
 * fitted one for a stored position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "game/ui/values/match_table_values.h"
#include "platform/text/text.h"

// The match table's texts and where its window goes for a stored "RWIN" value.

using namespace vomakl;

namespace {

// With this font the label column is 3 x 16 + 6 = 54 pixels wide, a round's column 3 x 8 = 24, and
// a row 16 + 2 = 18 high; the pixel numbers expected below rest on it.
constexpr FontMetrics kFont{8, 16, 16};

Game gameWithRounds(int roundLimit) {
    Game g;
    RuleSet r;
    r.roundLimit = roundLimit;
    g.rules = r;
    return g;
}

// (round, row) -> text, for the cells of the table.
std::map<std::pair<int, int>, std::string> cellsByRound(const Game& g) {
    // The map would drop a second text for the same cell without a word, so the result of emplace
    // is checked; the map's size then truly counts the cells.
    std::map<std::pair<int, int>, std::string> out;
    for (const TableText& t : matchTableCells(g, matchTableLayout(g.rules.roundLimit, kFont))) {
        EXPECT_TRUE(out.emplace(std::make_pair(t.round, t.row), t.text).second)
            << "round " << t.round << " row " << t.row << " twice";
    }
    return out;
}

TEST(MatchTableCells, DuringPlacementOnlyTheRoundNumbers) {
    Game g = gameWithRounds(21);  // P = 7
    g.currentRound = 0;
    const auto cells = cellsByRound(g);
    ASSERT_EQ(cells.size(), 21u);
    for (int round = 1; round <= 21; ++round) {
        char expected[8];
        std::snprintf(expected, sizeof expected, "%2d", round);
        EXPECT_EQ(cells.at({round, ROUND_NUMBER_ROW}), expected);
    }
}

TEST(MatchTableCells, AfterTheLastOfThirtyRoundsNothingBeyond) {
    Game g = gameWithRounds(30);
    for (int round = 1; round <= 30; ++round) {
        g.roundHits[Battleship][static_cast<std::size_t>(round)] = round % 4;
    }
    // One past the limit means that round 30 is over too. Thirty columns of a number and three
    // counts make 120 cells, and the entry for round 30 is 30 % 4 = 2.
    g.currentRound = 31;
    const auto cells = cellsByRound(g);
    EXPECT_EQ(cells.size(), 30u * 4u);
    EXPECT_EQ(cells.at({30, 1}), " 2");
    EXPECT_EQ(cells.at({7, 1}), " 3");
    EXPECT_EQ(cells.count({31, ROUND_NUMBER_ROW}) + cells.count({31, 1}), 0u);
}

TEST(MatchTableCells, RoundsUpToTheCurrentOneWithZeros) {
    Game g = gameWithRounds(21);
    g.roundHits[Destroyer][3] = 2;  // round 3 hit only Destroyers
    g.roundHits[Cruiser][2] = 11;
    g.currentRound = 4;  // being played: its entries are still 0
    const auto cells = cellsByRound(g);
    EXPECT_EQ(cells.at({3, 1}), " 0");
    EXPECT_EQ(cells.at({3, 2}), " 0");
    EXPECT_EQ(cells.at({3, 3}), " 2");
    EXPECT_EQ(cells.at({2, 2}), "11");
    EXPECT_EQ(cells.at({4, 1}), " 0");
    // Counts stop at the current round, so round 5 has no cell at all in the ship rows, not even a
    // zero.
    EXPECT_EQ(cells.count({5, 1}), 0u);
}

TEST(MatchTableCells, BandsAndColumns) {
    Game g = gameWithRounds(21);
    g.currentRound = 21;
    const MatchTableLayout l = matchTableLayout(21, kFont);
    ASSERT_EQ(l.roundsPerBand, 7);
    const int a = 3 * 16 + 6, b = 3 * 8, rowHeight = 18;
    struct Where {
        int round, row, x, y;
    };
    // Seven rounds fill a band of four rows. Round 21 falls in band 20 / 7 = 2, column 20 % 7 = 6:
    // x = 54 + 12 + 6 x 24 = 210, and row 1 gives y = (4 x 2 + 1) x 18 + 2 = 164.
    const Where expected[] = {
        {1, 0, a + b / 2, 2},                          // first column of the first band
        {7, 3, a + b / 2 + 6 * b, 3 * rowHeight + 2},  // last column, Destroyer row
        {8, 0, a + b / 2, 4 * rowHeight + 2},          // the second band starts again left
        {15, 2, a + b / 2, 10 * rowHeight + 2},        // third band, Cruiser row
        {21, 1, a + b / 2 + 6 * b, 9 * rowHeight + 2},
    };
    const auto cells = matchTableCells(g, l);
    for (const Where& w : expected) {
        const auto it = std::find_if(cells.begin(), cells.end(), [&](const TableText& t) {
            return t.round == w.round && t.row == w.row;
        });
        ASSERT_NE(it, cells.end()) << "round " << w.round;
        EXPECT_EQ(it->x, w.x) << "round " << w.round << " row " << w.row;
        EXPECT_EQ(it->y, w.y) << "round " << w.round << " row " << w.row;
    }
}

TEST(MatchTableLabels, FourRowsInEachBand) {
    const auto labels = matchTableLabels(matchTableLayout(6, kFont));
    ASSERT_EQ(labels.size(), 12u);
    const char* const texts[] = {"回　戦", "戦　艦", "巡洋艦", "駆逐艦"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(text::toUtf8(labels[i].text), texts[i % 4]);
        EXPECT_EQ(labels[i].x, 2);
        EXPECT_EQ(labels[i].y, static_cast<int>(i) * 18 + 2);
    }
}

TEST(MatchTableSize, FittedIsNarrowerThanCreatedByHalfTheTable) {
    ScreenMetrics m;
    m.cxDlgFrame = 3;
    m.cyDlgFrame = 3;
    m.cyCaption = 18;
    // Three bands share the k rounds, so the columns take k / 3 x 24 = k x 8 pixels. For k = 21
    // that is 168 and the fitted width 168 + 54 + 6 = 228; the created window has 252 in place of
    // 168, so 312.
    for (const int k : {6, 21, 30}) {
        const Size created = matchTableSize(k, m, kFont);
        const Size fitted = matchTableFittedSize(k, m, kFont);
        EXPECT_EQ(fitted.width, k * 8 + 3 * 16 + 6 + 2 * 3) << k;
        EXPECT_EQ(created.width - fitted.width, (3 * k * 8) / 2 - k * 8) << k;
        EXPECT_EQ(fitted.height, created.height) << k;
        EXPECT_EQ(created.height, 18 + 2 * 3 + 12 * 18) << k;
    }
}

// Stored positions never put the table off the screen, whatever the file says.
TEST(MatchTablePlacement, StoredOrCentredAlwaysOnScreen) {
    ScreenMetrics m;
    m.screenWidth = 1024;
    m.screenHeight = 768;
    m.cxDlgFrame = 3;
    m.cyDlgFrame = 3;
    m.cyCaption = 18;
    const int k = 21;
    const Rect main{65, 58, 65 + 894, 58 + 651};
    const Size created = matchTableSize(k, m, kFont);
    const Size fitted = matchTableFittedSize(k, m, kFont);
    const WindowRect centred{(65 + 959 - created.width) / 2, (58 + 709 - created.height) / 2,
                             created.width, created.height};
    const auto at = [&](int x, int y) { return WindowRect{x, y, fitted.width, fitted.height}; };
    // The stored width and height do not size the window: a stored position gets the fitted 228 x
    // 240, so x ends at 1024 - 228 = 796 and y at 768 - 240 = 528. The long rows of nines do not
    // fit in 32 bits and must land on these limits, not wrap round.
    const struct {
        const char* rwin;
        WindowRect expected;
    } cases[] = {
        {"", centred},
        {"0,0,0,0", centred},
        {"0 0 186 232", centred},
        {"312 240 186 232", at(312, 240)},
        {"5000 100 186 232", at(1024 - fitted.width, 100)},  // pulled in by its real width
        {"-50 -20 186 232", centred},                        // clamped to x = 0: no position
        {"-50 -20 0 0", at(0, 0)},                           // a zero width is no way out
        {"1000 760 10 5", at(1024 - fitted.width, 768 - fitted.height)},
        {"99999999999999 99999999999999 5 5", at(1024 - fitted.width, 768 - fitted.height)},
        {"-99999999999999 -7 -1 -1", at(0, 0)},
        {"100 50", at(100, 50)},  // missing numbers are 0
        {"abc", centred},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matchTablePlacement(c.rwin, main, created, k, m, kFont), c.expected)
            << "RWIN=" << c.rwin;
    }
}

}  // namespace
