#include "board/ui/board_view.h"

#include <utility>

#include "board/ui/boards.h"
#include "board/marks.h"

namespace vomakl {

BoardView::BoardView(ui::Window& window, Game& game, const ui::Bitmap& sheet)
    : BoardView(window, game, [&sheet]() -> const ui::Bitmap& { return sheet; }) {}

BoardView::BoardView(ui::Window& window, Game& game, SheetSource sheet)
    : window_(window), game_(game), sheet_(std::move(sheet)) {}

void BoardView::paint(ui::Canvas& canvas, GamePhase phase) {
    if (titleShown(phase)) {
        return;
    }
    const int c = game_.geometry.cellSize;
    drawBoards(canvas, game_.geometry, colours.board);
    if (shading != nullptr && pastPlacement(phase)) {
        drawRadarOverlay(canvas, game_.geometry, colours.board, game_.myShots, *shading);
    }
    if (shipsShown(phase)) {
        for (int i = 0; i < MAX_SHIPS; ++i) {
            drawShip(canvas, sheet(), record(i), c);
        }
    }
    if (pastPlacement(phase)) {
        drawAllShotMarks(canvas, sheet(), game_);
    }
    if (foeFleetRevealed(phase)) {
        vomakl::revealFoeFleet(canvas, sheet(), game_);
    }
}

void BoardView::layoutDock() {
    vomakl::layoutDock(game_, *this, dock);
}

void BoardView::pressed(int x, int y) {
    drag.lastMouse = mousePoint(x, y);
}

void BoardView::grabShip(int x, int y) {
    vomakl::grabShip(game_, drag, x, y);
}

void BoardView::dragTo(int x, int y) {
    vomakl::dragTo(game_, drag, *this, x, y);
}

void BoardView::releaseShip(bool offBoard) {
    vomakl::releaseShip(game_, drag, *this, returnSpeed, dropSound(), offBoard);
}

void BoardView::mouseMoved(int x, int y) {
    vomakl::pointerMoved(game_, drag, *this, x, y);
}

void BoardView::leftReleased(bool offBoard) {
    vomakl::leftReleased(game_, drag, *this, returnSpeed, dropSound(), offBoard);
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
    if (const auto cell = markTargetCell(game_, p.x, p.y)) {
        ui::Canvas canvas = window_.canvas();
        drawShotMark(canvas, sheet(), game_, cell->col, cell->row, game_.currentRound,
                     BoardSide::Radar);
    }
    if (repaintJudgementPanel) {
        repaintJudgementPanel();
    }
}

void BoardView::unmarkTarget(int x, int y) {
    const Point p = mousePoint(x, y);
    if (const auto cell = unmarkTargetCell(game_, p.x, p.y)) {
        ui::Canvas canvas = window_.canvas();
        eraseRadarCell(canvas, game_.geometry, colours.board, cell->col, cell->row);
        if (shading != nullptr) {
            drawRadarOverlayCell(canvas, game_.geometry, colours.board, game_.myShots, *shading,
                                 cell->col, cell->row);
        }
    }
    if (repaintJudgementPanel) {
        repaintJudgementPanel();
    }
}

void BoardView::revealFoeFleet() {
    ui::Canvas canvas = window_.canvas();
    vomakl::revealFoeFleet(canvas, sheet(), game_);
}

void BoardView::redrawRadarShot(int col, int row, int round) {
    ui::Canvas canvas = window_.canvas();
    eraseRadarCell(canvas, game_.geometry, colours.board, col, row);
    drawShotMark(canvas, sheet(), game_, col, row, round, BoardSide::Radar);
}

void BoardView::drawFleetShot(int col, int row, int round) {
    ui::Canvas canvas = window_.canvas();
    drawShotMark(canvas, sheet(), game_, col, row, round, BoardSide::Fleet);
}

void BoardView::captureBackground(int index) {
    ui::Canvas canvas = window_.canvas();
    sprites_.captureBackground(canvas, index, record(index), game_.geometry.cellSize);
}

void BoardView::eraseShip(int index) {
    ui::Canvas canvas = window_.canvas();
    sprites_.eraseShip(canvas, index, record(index));
}

void BoardView::moveShip(int index, int dx, int dy) {
    ui::Canvas canvas = window_.canvas();
    sprites_.moveShip(canvas, sheet(), index, record(index), dx, dy, game_.geometry.cellSize);
}

}  // namespace vomakl
