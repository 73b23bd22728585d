#pragma once
// Board geometry: cell size, board positions and the mappings between pixels and cells.
// Integer arithmetic throughout; every division truncates toward zero.

#include "platform/geometry/geometry.h"

namespace vomakl {

enum class BoardSide { Radar, Fleet };

struct CellPos {
    int col = -1;
    int row = -1;
    bool operator==(const CellPos&) const = default;
};

// 40 on screens wider than 1000 pixels, else 26.
constexpr int cellSizeForScreen(int screenWidth) {
    return screenWidth > 1000 ? 40 : 26;
}

// The measures the boards are laid out by: the cell size and the main window's font and
// frame. The start values of the font metrics (16, 16, 32) are the ones in force before the
// main window has measured its font.
struct BoardMetrics {
    int cellSize = 40;    // C
    int charWidth = 16;
    int lineHeight = 16;  // H
    int labelWidth = 32;  // L, always 2 x charWidth
    int cyFrame = 4;      // F
};

// The boards of one board size N laid out by the metrics. A value made when it is needed
// (boardGeometry), so that N is never kept apart from the rules it comes from.
struct BoardGeometry : BoardMetrics {
    int boardSize = 10;  // N

    constexpr int radarLeft() const { return labelWidth + 10; }
    constexpr int radarTop() const { return 2 * lineHeight + 5; }
    constexpr int fleetLeft() const { return 2 * labelWidth + 10 + (boardSize + 1) * cellSize; }
    constexpr int fleetRight() const {
        return 2 * labelWidth + 10 + (2 * boardSize + 1) * cellSize;
    }
    constexpr int boardBottom() const { return 2 * lineHeight + 5 + boardSize * cellSize; }
    constexpr int boardLeft(BoardSide side) const {
        return side == BoardSide::Radar ? radarLeft() : fleetLeft();
    }

    // The cell under a pixel; -1 on an axis left of or above the board. The caller decides
    // what is inside: every caller accepts only 0 <= col, row < N.
    constexpr CellPos cellAt(BoardSide side, int x, int y) const {
        const int left = boardLeft(side);
        return {x >= left ? (x - left) / cellSize : -1,
                y >= radarTop() ? (y - radarTop()) / cellSize : -1};
    }

    constexpr bool onBoard(CellPos c) const {
        return c.col >= 0 && c.col < boardSize && c.row >= 0 && c.row < boardSize;
    }

    constexpr Point cellOrigin(BoardSide side, int col, int row) const {
        return {boardLeft(side) + col * cellSize, radarTop() + row * cellSize};
    }

    // The fleet cell nearest to a sprite's top-left corner. C++ division truncates toward
    // zero, as the game's does, so points up to 1.5 cells left of the board give column 0.
    constexpr CellPos snapToFleetCell(int x, int y) const {
        return {(x - fleetLeft() + cellSize / 2) / cellSize,
                (y - radarTop() + cellSize / 2) / cellSize};
    }
};

constexpr BoardGeometry boardGeometry(const BoardMetrics& metrics, int boardSize) {
    BoardGeometry g;
    static_cast<BoardMetrics&>(g) = metrics;
    g.boardSize = boardSize;
    return g;
}

}  // namespace vomakl
