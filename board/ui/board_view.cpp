#include "board/ui/board_view.h"

#include <utility>

#include "board/ui/boards.h"
#include "board/marks.h"

namespace vomakl {

BoardView::BoardView(ui::Window& window, Game& game, const ui::Bitmap& sheet)
    : BoardView(window, game, [&sheet]() -> const ui::Bitmap& { return sheet; }) {}

BoardView::BoardView(ui::Window& window, Game& game, SheetSource sheet)
    : window_(window), game_(game), table_(game), sheet_(std::move(sheet)) {}

void BoardView::paint(ui::Canvas& canvas, GamePhase phase) {
    if (titleShown(phase)) {
        return;
    }
    const BoardGeometry g = geometry();
    const int c = g.cellSize;
    drawBoards(canvas, g, colours.board);
    if (shading != nullptr && pastPlacement(phase)) {
        drawRadarOverlay(canvas, g, colours.board, game_.myShots, *shading);
    }
    if (shipsShown(phase)) {
        for (int i = 0; i < MAX_SHIPS; ++i) {
            drawShip(canvas, sheet(), record(i), c);
        }
    }
    if (pastPlacement(phase)) {
        drawAllShotMarks(canvas, sheet(), table_);
    }
    if (foeFleetRevealed(phase)) {
        vomakl::revealFoeFleet(canvas, sheet(), table_);
    }
    legendShown_ = shading != nullptr && pastPlacement(phase);
    if (legendShown_) {
        paintLegend(canvas);
    }
}

// The overlay's legend ------------------------------------------------------------------

void BoardView::paintLegend(ui::Canvas& canvas) {
    const OverlayLegend legend =
        overlayLegendLayout(canvas, legendArea, geometry().cellSize, geometry().radarLeft());
    drawOverlayLegend(canvas, legend, colours);
    paintReadout(canvas, legend);
}

void BoardView::paintReadout(ui::Canvas& canvas, const OverlayLegend& legend) {
    const RadarShade* pointed = nullptr;
    if (shading != nullptr && geometry().onBoard(pointed_) && pointed_.col < GRID_SIZE &&
        pointed_.row < GRID_SIZE) {
        pointed = &(*shading)[static_cast<std::size_t>(pointed_.col * GRID_SIZE + pointed_.row)];
    }
    drawOverlayReadout(canvas, legend, colours, pointed);
}

void BoardView::pointAt(int x, int y) {
    const BoardGeometry g = geometry();
    CellPos cell = g.cellAt(BoardSide::Radar, x, y);
    if (!g.onBoard(cell)) {
        cell = {};
    }
    if (cell == pointed_) {
        return;
    }
    pointed_ = cell;
    if (legendShown_ && shading != nullptr) {
        ui::Canvas canvas = window_.canvas();
        paintReadout(canvas, overlayLegendLayout(canvas, legendArea, g.cellSize, g.radarLeft()));
    }
}

void BoardView::layoutDock() {
    vomakl::layoutDock(table_, *this, dock);
}

void BoardView::pressed(int x, int y) {
    drag.lastMouse = mousePoint(x, y);
}

void BoardView::grabShip(int x, int y) {
    vomakl::grabShip(table_, drag, x, y);
}

void BoardView::dragTo(int x, int y) {
    vomakl::dragTo(table_, drag, *this, x, y);
}

void BoardView::releaseShip(bool offBoard) {
    vomakl::releaseShip(table_, drag, *this, returnSpeed, dropSound(), offBoard);
}

void BoardView::mouseMoved(int x, int y) {
    vomakl::pointerMoved(table_, drag, *this, x, y);
}

void BoardView::leftReleased(bool offBoard) {
    vomakl::leftReleased(table_, drag, *this, returnSpeed, dropSound(), offBoard);
}

std::function<void(int)> BoardView::dropSound() {
    return [this](int effect) {
        if (playEffect) {
            playEffect(effect);
        }
        if (restorePointer) {
            restorePointer();
        }
    };
}

void BoardView::markTarget(int x, int y) {
    const Point p = mousePoint(x, y);
    if (const auto cell = markTargetCell(table_, p.x, p.y)) {
        ui::Canvas canvas = window_.canvas();
        drawShotMark(canvas, sheet(), table_, cell->col, cell->row, game_.currentRound,
                     BoardSide::Radar);
    }
    if (repaintJudgementPanel) {
        repaintJudgementPanel();
    }
}

void BoardView::unmarkTarget(int x, int y) {
    const Point p = mousePoint(x, y);
    if (const auto cell = unmarkTargetCell(table_, p.x, p.y)) {
        ui::Canvas canvas = window_.canvas();
        eraseRadarCell(canvas, geometry(), colours.board, cell->col, cell->row);
        if (shading != nullptr) {
            drawRadarOverlayCell(canvas, geometry(), colours.board, game_.myShots, *shading,
                                 cell->col, cell->row);
        }
    }
    if (repaintJudgementPanel) {
        repaintJudgementPanel();
    }
}

void BoardView::revealFoeFleet() {
    ui::Canvas canvas = window_.canvas();
    vomakl::revealFoeFleet(canvas, sheet(), table_);
}

void BoardView::redrawRadarShot(int col, int row, int round) {
    ui::Canvas canvas = window_.canvas();
    eraseRadarCell(canvas, geometry(), colours.board, col, row);
    drawShotMark(canvas, sheet(), table_, col, row, round, BoardSide::Radar);
}

void BoardView::drawFleetShot(int col, int row, int round) {
    ui::Canvas canvas = window_.canvas();
    drawShotMark(canvas, sheet(), table_, col, row, round, BoardSide::Fleet);
}

void BoardView::captureBackground(int index) {
    ui::Canvas canvas = window_.canvas();
    sprites_.captureBackground(canvas, index, record(index), table_.metrics.cellSize);
}

void BoardView::eraseShip(int index) {
    ui::Canvas canvas = window_.canvas();
    sprites_.eraseShip(canvas, index, record(index));
}

void BoardView::moveShip(int index, int dx, int dy) {
    ui::Canvas canvas = window_.canvas();
    sprites_.moveShip(canvas, sheet(), index, record(index), dx, dy, table_.metrics.cellSize);
}

}  // namespace vomakl
