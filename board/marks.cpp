/*
 * Turns pointer positions into entries of the shot grids, and reads the grids back as a list to
 * draw. A fired or marked cell holds its round's number, so marking and unmarking change the cell
 * and marksPlaced together to keep the count in step. Nothing is painted here: the caller draws
 * from the returned cell, list or record.
 */
#include "board/marks.h"

#include "board/sheet.h"

#include <algorithm>

namespace vomakl {

namespace {

bool onGrid(const BoardGeometry& g, CellPos c) {
    return g.onBoard(c) && Grid::inGrid(c.col, c.row);
}

}  // namespace

std::optional<CellPos> markTargetCell(Table& table, int x, int y) {
    Game& game = table.game;
    const BoardGeometry g = table.geometry();
    const CellPos cell = g.cellAt(BoardSide::Radar, x, y);
    // The grid test comes first, so that at() is never asked for a cell outside. With a volleySize
    // of 3 and 3 marks placed, the press changes nothing.
    if (!onGrid(g, cell) || game.myShots.at(cell.col, cell.row) != NOT_FIRED ||
        game.marksPlaced >= game.volleySize) {
        return std::nullopt;
    }
    ++game.marksPlaced;
    game.myShots.at(cell.col, cell.row) = game.currentRound;
    return cell;
}

std::optional<CellPos> unmarkTargetCell(Table& table, int x, int y) {
    Game& game = table.game;
    const BoardGeometry g = table.geometry();
    const CellPos cell = g.cellAt(BoardSide::Radar, x, y);
    if (!onGrid(g, cell) || game.myShots.at(cell.col, cell.row) != game.currentRound) {
        return std::nullopt;
    }
    --game.marksPlaced;
    game.myShots.at(cell.col, cell.row) = NOT_FIRED;
    return cell;
}

std::vector<ShotMark> allShotMarks(const Game& game) {
    std::vector<ShotMark> marks;
    const int n = game.boardSize();
    // In round 5 the values 1 to 5 pass and 6 does not.
    const auto drawn = [&](int v) { return v > 0 && v <= game.currentRound && isMarkedRound(v); };
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            if (const int v = game.foeShots.at(col, row); drawn(v)) {
                marks.push_back({BoardSide::Fleet, col, row, v});
            }
            if (const int v = game.myShots.at(col, row); drawn(v)) {
                marks.push_back({BoardSide::Radar, col, row, v});
            }
        }
    }
    return marks;
}

bool setRevealRecord(Table& table, int i) {
    const ShipPlacement& p = table.game.foePlacements[static_cast<std::size_t>(i)];
    if (!isShipType(p.type)) {
        return false;
    }
    // There is one record for the whole fleet, so each ship must be drawn before the next call
    // overwrites it.
    ShipRecord& reveal = table.fleetRecords[REVEAL_RECORD];
    reveal.type = p.type;
    reveal.orientation = p.orientation;
    const Point origin = table.geometry().cellOrigin(BoardSide::Radar, p.column, p.row);
    reveal.posX = origin.x;
    reveal.posY = origin.y;
    return true;
}

}  // namespace vomakl
