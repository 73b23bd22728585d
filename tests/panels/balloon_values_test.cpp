#include <gtest/gtest.h>

#include "net/ui/balloon_values.h"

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

TEST(BalloonRect, BelowTheFleetBoard) {
    const BoardGeometry g = geometry(40, 10);
    EXPECT_EQ(balloonRect(g, 14, 3),
              (WindowRect{g.fleetLeft(), g.boardBottom() + 4, 14 * 16, 19 * 3 + 6}));
    EXPECT_EQ(balloonRect(g, 13, 2),
              (WindowRect{g.fleetLeft(), g.boardBottom() + 4, 13 * 16, 19 * 2 + 6}));
}

TEST(HitReportRect, PulledLeftOnANarrowMainWindow) {
    const struct {
        int cellSize, boardSize, mainWidth, expectedX;
    } cases[] = {
        {40, 10, 900, 32 + 10 + 11 * 40},  // room enough: at the fleet board
        {26, 5, 300, 300 - 12 * 16 - 4},   // too narrow: its right edge inside the window
        {26, 5, 100, 100 - 12 * 16 - 4},   // narrower than the report: as the game has it
    };
    for (const auto& c : cases) {
        const BoardGeometry g = geometry(c.cellSize, c.boardSize);
        const WindowRect r = hitReportRect(g, 2, c.mainWidth, 4);
        EXPECT_EQ(r, (WindowRect{c.expectedX, g.boardBottom() + 4, 12 * 16, 19 * 2 + 6}))
            << c.cellSize << "/" << c.boardSize << "/" << c.mainWidth;
    }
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
