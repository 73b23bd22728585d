#include <gtest/gtest.h>

#include "geometry/geometry.h"

using namespace vomakl;

namespace {

BoardGeometry sample(int cell, int n, int labelWidth = 16, int lineHeight = 16) {
    BoardGeometry g;
    g.cellSize = cell;
    g.boardSize = n;
    g.charWidth = labelWidth / 2;
    g.labelWidth = labelWidth;
    g.lineHeight = lineHeight;
    g.cyFrame = 4;
    return g;
}

// radarLeft = L + 10, radarTop = 2H + 5, fleetLeft = 2L + 10 + (N + 1) C,
// fleetRight = 2L + 10 + (2N + 1) C, boardBottom = 2H + 5 + N C.
TEST(Geometry, DerivedPositions) {
    const struct {
        const char* what;
        BoardGeometry g;
        int radarLeft, radarTop, fleetLeft, fleetRight, boardBottom;
    } cases[] = {
        // 42 + 11 x 40 = 482, 42 + 21 x 40 = 882, 37 + 400 = 437.
        {"C 40, N 10, L 16, H 16", sample(40, 10), 26, 37, 482, 882, 437},
        // 42 + 6 x 26 = 198, 42 + 11 x 26 = 328, 39 + 130 = 169.
        {"C 26, N 5, L 16, H 17", sample(26, 5, 16, 17), 26, 39, 198, 328, 169},
        // The start values: 74 + 11 x 40 = 514, 74 + 21 x 40 = 914.
        {"start values L 32, H 16", sample(40, 10, 32, 16), 42, 37, 514, 914, 437},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.g.radarLeft(), c.radarLeft) << c.what;
        EXPECT_EQ(c.g.radarTop(), c.radarTop) << c.what;
        EXPECT_EQ(c.g.fleetLeft(), c.fleetLeft) << c.what;
        EXPECT_EQ(c.g.fleetRight(), c.fleetRight) << c.what;
        EXPECT_EQ(c.g.boardBottom(), c.boardBottom) << c.what;
    }
    // Cell (2, 3) of the fleet board: 482 + 2 x 40, 37 + 3 x 40; of the radar board 26 + 80.
    const BoardGeometry g = sample(40, 10);
    EXPECT_EQ(g.cellOrigin(BoardSide::Fleet, 2, 3), (Point{562, 157}));
    EXPECT_EQ(g.cellOrigin(BoardSide::Radar, 2, 3), (Point{106, 157}));
}

// C 26, N 10, L 16, H 16: the radar board spans x 26 to 286, the fleet board x 328 to 588,
// both y 37 to 297; a point on the right or bottom grid line is outside.
TEST(Geometry, CellAtEdges) {
    const BoardGeometry g = sample(26, 10);
    const struct {
        BoardSide side;
        int x, y;
        CellPos expect;
        bool inside;
    } cases[] = {
        {BoardSide::Radar, 25, 37, {-1, 0}, false},  {BoardSide::Radar, 26, 37, {0, 0}, true},
        {BoardSide::Radar, 285, 296, {9, 9}, true},  {BoardSide::Radar, 286, 37, {10, 0}, false},
        {BoardSide::Radar, 26, 297, {0, 10}, false}, {BoardSide::Radar, 26, 36, {0, -1}, false},
        {BoardSide::Radar, 53, 90, {1, 2}, true},  // 27 / 26 = 1, 53 / 26 = 2
        {BoardSide::Fleet, 327, 37, {-1, 0}, false}, {BoardSide::Fleet, 354, 63, {1, 1}, true},
        {BoardSide::Fleet, 587, 296, {9, 9}, true},
    };
    for (const auto& c : cases) {
        const CellPos p = g.cellAt(c.side, c.x, c.y);
        EXPECT_EQ(p, c.expect) << c.x << "," << c.y;
        EXPECT_EQ(g.onBoard(p), c.inside) << c.x << "," << c.y;
    }
}

// col = (x - fleetLeft + C / 2) / C truncated toward zero: with fleetLeft 328, C 26 (C / 2
// 13) every x from 290 (-38 + 13 = -25, quotient 0) to 340 gives column 0.
TEST(Geometry, SnapToFleetCellTruncatesTowardZero) {
    const struct {
        int cellSize, x, y, col, row;
    } cases[] = {
        {26, 328, 37, 0, 0},
        {26, 340, 49, 0, 0},
        {26, 341, 50, 1, 1},
        {26, 298, 37, 0, 0},
        {26, 290, 37, 0, 0},
        {26, 289, 37, -1, 0},
        {26, 496, 37, 6, 0},
        {26, 497, 37, 7, 0},
        {26, 328, -2, 0, -1},
        // fleetLeft 482, C / 2 = 20: 423 gives (-59 + 20) / 40 = 0, 422 gives -1.
        {40, 423, 37, 0, 0},
        {40, 422, 37, -1, 0},
        {40, 501, 56, 0, 0},
        {40, 502, 57, 1, 1},
    };
    for (const auto& c : cases) {
        const BoardGeometry g = sample(c.cellSize, 10);
        EXPECT_EQ(g.snapToFleetCell(c.x, c.y), (CellPos{c.col, c.row}))
            << "C " << c.cellSize << " at " << c.x << "," << c.y;
    }
}

TEST(Geometry, CellSizeRule) {
    EXPECT_EQ(cellSizeForScreen(1000), 26);
    EXPECT_EQ(cellSizeForScreen(1001), 40);
    EXPECT_EQ(cellSizeForScreen(640), 26);
    EXPECT_EQ(cellSizeForScreen(1920), 40);
}

}  // namespace
