#include <gtest/gtest.h>

#include "net/ui/values/balloon_values.h"

// Where the balloon stands: below the fleet board, or pulled left for the hit report when the
// main window is too narrow.

using namespace vomakl;

namespace {

BoardGeometry geometry(int cellSize, int boardSize) {
    BoardGeometry g;
    g.cellSize = cellSize;
    g.boardSize = boardSize;
    g.charWidth = 8;
    g.labelWidth = 16;
    g.lineHeight = 17;
    return g;
}

// With L = 16 and H = 17: fleetLeft = 2L + 10 + (N + 1) C, y = boardBottom + 4 with
// boardBottom = 2H + 5 + N C, height (H + 2) x lines + 6 = 19 x lines + 6.
TEST(BalloonRect, BelowTheFleetBoard) {
    const struct {
        int cellSize, boardSize, widthInLabels, lines;
        WindowRect expected;
    } cases[] = {
        // fleetLeft = 42 + 11 x 40 = 482; y = 39 + 400 + 4 = 443; a received text: 14 x 16.
        {40, 10, 14, 3, {482, 443, 224, 63}},
        {40, 10, 14, 1, {482, 443, 224, 25}},
        // The fleet notice, 13 labels wide, two lines.
        {40, 10, 13, 2, {482, 443, 208, 44}},
        // fleetLeft = 42 + 6 x 26 = 198; y = 39 + 130 + 4 = 173.
        {26, 5, 14, 2, {198, 173, 224, 44}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(balloonRect(geometry(c.cellSize, c.boardSize), c.widthInLabels, c.lines),
                  c.expected)
            << c.cellSize << "/" << c.boardSize << "/" << c.widthInLabels << "/" << c.lines;
    }
}

// x = min(fleetLeft, mainWidth - 12 L - cyFrame) with cyFrame 4: the report is 192 wide.
TEST(HitReportRect, PulledLeftOnANarrowMainWindow) {
    const struct {
        int cellSize, boardSize, mainWidth;
        WindowRect expected;
    } cases[] = {
        // Room enough: 900 - 196 = 704 > 482, at the fleet board.
        {40, 10, 900, {482, 443, 192, 44}},
        // Too narrow: 300 - 196 = 104 < 198, its right edge inside the window.
        {26, 5, 300, {104, 173, 192, 44}},
        // Narrower than the report: 100 - 196 = -96, as the game has it.
        {26, 5, 100, {-96, 173, 192, 44}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hitReportRect(geometry(c.cellSize, c.boardSize), 2, c.mainWidth, 4), c.expected)
            << c.cellSize << "/" << c.boardSize << "/" << c.mainWidth;
    }
}

// The line tops 5 + i (H + 2): 5, 24, 43 with H = 17.
TEST(BalloonLineY, NineteenPixelsApart) {
    EXPECT_EQ(balloonLineY(0, 17), 5);
    EXPECT_EQ(balloonLineY(1, 17), 24);
    EXPECT_EQ(balloonLineY(2, 17), 43);
}

TEST(BalloonLines, KeptWithinOneToThree) {
    const struct { int lineCount, lines; } cases[] = {{0, 1}, {1, 1}, {3, 3}, {4, 3}, {-5, 1}};
    for (const auto& c : cases) {
        BalloonState b;
        b.lineCount = c.lineCount;
        EXPECT_EQ(balloonLines(b), c.lines) << c.lineCount;
    }
}

}  // namespace
