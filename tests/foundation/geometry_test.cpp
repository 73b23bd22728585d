#include <gtest/gtest.h>

#include "board/geometry.h"

using namespace vomakl;

namespace {

BoardGeometry sample(int cell, int n) {
    BoardGeometry g;
    g.cellSize = cell;
    g.boardSize = n;
    g.charWidth = 8;
    g.labelWidth = 16;
    g.lineHeight = 16;
    g.cyFrame = 4;
    return g;
}

TEST(Geometry, DerivedPositions) {
    const BoardGeometry g = sample(40, 10);
    EXPECT_EQ(g.radarLeft(), 26);
    EXPECT_EQ(g.radarTop(), 37);
    EXPECT_EQ(g.fleetLeft(), 2 * 16 + 10 + 11 * 40);
    EXPECT_EQ(g.fleetRight(), 2 * 16 + 10 + 21 * 40);
    EXPECT_EQ(g.boardBottom(), 37 + 400);
    EXPECT_EQ(g.cellOrigin(BoardSide::Fleet, 2, 3), (PixelPos{g.fleetLeft() + 80, 37 + 120}));
}

TEST(Geometry, CellAtEdges) {
    const BoardGeometry g = sample(26, 10);
    struct Case {
        int x, y;
        CellPos expect;
        bool inside;
    };
    const int left = g.radarLeft();
    const int top = g.radarTop();
    const Case cases[] = {
        {left - 1, top, {-1, 0}, false},
        {left, top, {0, 0}, true},
        {left + 10 * 26 - 1, top + 10 * 26 - 1, {9, 9}, true},
        {left + 10 * 26, top, {10, 0}, false},
        {left, top - 1, {0, -1}, false},
        {left + 27, top + 53, {1, 2}, true},
    };
    for (const auto& c : cases) {
        const CellPos p = g.cellAt(BoardSide::Radar, c.x, c.y);
        EXPECT_EQ(p, c.expect) << c.x << "," << c.y;
        EXPECT_EQ(g.onBoard(p), c.inside) << c.x << "," << c.y;
    }
}

TEST(Geometry, SnapToFleetCellTruncatesTowardZero) {
    const BoardGeometry g = sample(26, 10);
    const int left = g.fleetLeft();
    const int top = g.radarTop();
    struct Case {
        int dx, dy, col, row;
    };
    const Case cases[] = {
        {0, 0, 0, 0},    {12, 12, 0, 0},  {13, 13, 1, 1},  {-30, 0, 0, 0},
        {-38, 0, 0, 0},  {-39, 0, -1, 0}, {6 * 26 + 12, 0, 6, 0}, {6 * 26 + 13, 0, 7, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(g.snapToFleetCell(left + c.dx, top + c.dy), (CellPos{c.col, c.row}))
            << c.dx << "," << c.dy;
    }
}

TEST(Geometry, CellSizeRule) {
    EXPECT_EQ(cellSizeForScreen(1000), 26);
    EXPECT_EQ(cellSizeForScreen(1001), 40);
    EXPECT_EQ(cellSizeForScreen(640), 26);
    EXPECT_EQ(cellSizeForScreen(1920), 40);
}

}  // namespace
