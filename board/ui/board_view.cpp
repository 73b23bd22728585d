/*
 * Paints the boards with their ships and marks, and hands the mouse to the drag functions, which
 * move the sprites through the SpriteScreen methods at the end. A ship has a record, the place it
 * belongs, and a shown sprite, which may lag behind it: landShip sets the record ahead, moveSprite
 * brings the picture after it, and apart_ tells that the two differ. Drawing therefore goes
 * through shown(). A sprite's background has to be captured before the ship is drawn over it.
 */
#include "board/ui/board_view.h"

#include <utility>

#include "board/ui/boards.h"
#include "board/marks.h"

namespace vomakl {

// The lambda keeps a reference, so the bitmap must outlive the view.
BoardView::BoardView(ui::Window& window, Game& game, const ui::Bitmap& sheet)
    : BoardView(window, game, [&sheet]() -> const ui::Bitmap& { return sheet; }) {}

BoardView::BoardView(ui::Window& window, Game& game, SheetSource sheet)
    : window_(window), game_(game), table_(game), sheet_(std::move(sheet)) {}

void BoardView::paint(ui::Canvas& canvas, GamePhase phase) {
    if (titleShown(phase)) {
        return;
    }
    const BoardGeometry g = geometry();
    drawBoards(canvas, g, colours.board);
    if (shading != nullptr && pastPlacement(phase)) {
        drawRadarOverlay(canvas, g, colours.board, game_.myShots, *shading);
    }
    if (shipsShown(phase) && !ownShipsHidden_) {
        paintOwnShips(canvas);
    }
    if (pastPlacement(phase)) {
        drawAllShotMarks(canvas, sheet(), table_);
    }
    if (foeFleetRevealed(phase)) {
        vomakl::revealFoeFleet(canvas, sheet(), table_);
    }
    // Remembered for pointAt, which draws a readout only where the last painting left a legend.
    legendShown_ = shading != nullptr && pastPlacement(phase);
    if (legendShown_) {
        paintLegend(canvas);
    }
    paintCursor(canvas, phase);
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
    // A pointer off the radar leaves pointed null. The shading is stored column by column: column
    // 2, row 3 is entry 2 * GRID_SIZE + 3.
    if (shading != nullptr && geometry().onBoard(pointed_) && pointed_.col < GRID_SIZE &&
        pointed_.row < GRID_SIZE) {
        pointed = &(*shading)[static_cast<std::size_t>(pointed_.col * GRID_SIZE + pointed_.row)];
    }
    drawOverlayReadout(canvas, legend, colours, pointed);
}

void BoardView::pointAt(int x, int y) {
    const BoardGeometry g = geometry();
    CellPos cell = g.cellAt(BoardSide::Radar, x, y);
    // All points off the board become the same empty cell, so a pointer moving about outside
    // redraws the readout once, on leaving, and not at every move.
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

void BoardView::repaintWindow() {
    if (game_.phase != PHASE_PLACEMENT) {
        window_.invalidate(true);
        window_.updateNow();
        return;
    }
    // The picture without the own ships and the cursor, each ship's background taken from it
    // before the ship is drawn; the one in the air comes last, over the others.
    CursorAside aside(*this);
    // The flag must stay set until updateNow has painted; otherwise the ships would be in the
    // picture their backgrounds are taken from.
    ownShipsHidden_ = true;
    window_.invalidate(true);
    window_.updateNow();
    ownShipsHidden_ = false;
    ui::Canvas canvas = window_.canvas();
    const int c = table_.metrics.cellSize;
    // Resting ships first: the background captured for a ship in the air then includes the ships
    // lying beneath it.
    for (const bool air : {false, true}) {
        for (int i = 0; i < MAX_SHIPS; ++i) {
            if (inTheAir(i) == air && isShipType(shown(i).type)) {
                sprites_.captureBackground(canvas, i, shown(i), c);
                drawShip(canvas, sheet(), shown(i), c);
            }
        }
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
    afterDrop();
}

void BoardView::mouseMoved(int x, int y) {
    vomakl::pointerMoved(table_, drag, *this, x, y);
}

void BoardView::leftReleased(bool offBoard) {
    // Read before the call, which may end the drag. Only a release that ended one goes on to the
    // input kept waiting.
    const bool dropped = drag.dragActive;
    vomakl::leftReleased(table_, drag, *this, returnSpeed, dropSound(), offBoard);
    if (dropped) {
        afterDrop();
    }
}

std::function<void(int)> BoardView::dropSound() {
    // The function captures this, so it must not be called once the view is gone. Either callback
    // may be unset.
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
        // The erase took the overlay's shade away with the mark. The cell is already back to
        // NOT_FIRED when the shade is drawn again from myShots.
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
    // The cell may still carry the miss marker from when it was aimed at, so it is cleared before
    // the new mark is drawn.
    eraseRadarCell(canvas, geometry(), colours.board, col, row);
    drawShotMark(canvas, sheet(), table_, col, row, round, BoardSide::Radar);
}

void BoardView::drawFleetShot(int col, int row, int round) {
    ui::Canvas canvas = window_.canvas();
    drawShotMark(canvas, sheet(), table_, col, row, round, BoardSide::Fleet);
}

void BoardView::paintOwnShips(ui::Canvas& canvas) {
    const int c = table_.metrics.cellSize;
    for (int i = 0; i < MAX_SHIPS; ++i) {
        if (!inTheAir(i)) {
            drawShip(canvas, sheet(), shown(i), c);
        }
    }
    for (int i = 0; i < MAX_SHIPS; ++i) {
        if (inTheAir(i)) {
            drawShip(canvas, sheet(), shown(i), c);
        }
    }
}

bool BoardView::inTheAir(int index) const {
    // Held, or still gliding after its record; either way it is painted above the resting ships.
    return apart_[static_cast<std::size_t>(index)] || (drag.shipHeld && drag.heldShip == index);
}

ShipRecord& BoardView::shown(int index) {
    const auto k = static_cast<std::size_t>(index);
    // gliding_ holds a meaningful copy only while apart_ is set; otherwise the record itself is
    // the sprite, and changes to the result change the record.
    return apart_[k] ? gliding_[k] : record(index);
}

const ShipRecord& BoardView::shown(int index) const {
    const auto k = static_cast<std::size_t>(index);
    return apart_[k] ? gliding_[k] : table_.fleetRecords[k];
}

void BoardView::captureBackground(int index) {
    // The capture is made at the record's place, so a glide not yet finished ends here and the
    // sprite counts as standing there.
    apart_[static_cast<std::size_t>(index)] = false;
    ui::Canvas canvas = window_.canvas();
    sprites_.captureBackground(canvas, index, record(index), table_.metrics.cellSize);
}

void BoardView::eraseShip(int index) {
    ui::Canvas canvas = window_.canvas();
    // The pixels to restore lie under the sprite as shown, which during a glide is not where the
    // record is.
    sprites_.eraseShip(canvas, index, shown(index));
}

void BoardView::moveShip(int index, int dx, int dy) {
    ui::Canvas canvas = window_.canvas();
    // The store moves only the sprite it is given. During a glide that is the copy, so the record
    // is shifted by hand and the gap stays: record at 100 and sprite at 80, moved by 5, become 105
    // and 85.
    if (apart_[static_cast<std::size_t>(index)]) {
        record(index).posX += dx;
        record(index).posY += dy;
    }
    sprites_.moveShip(canvas, sheet(), index, shown(index), dx, dy, table_.metrics.cellSize);
}

void BoardView::landShip(int index, Point place) {
    const auto k = static_cast<std::size_t>(index);
    // A sprite already gliding keeps its copy, so a second landing changes its goal without making
    // the picture jump.
    if (!apart_[k]) {
        gliding_[k] = record(index);
        apart_[k] = true;
    }
    record(index).posX = place.x;
    record(index).posY = place.y;
    // apart_ is still true here, so shownAt gives the sprite's old place. Landing where the sprite
    // already stands, with the same orientation, clears the flag and no glide is needed.
    apart_[k] = shownAt(index) != place || gliding_[k].orientation != record(index).orientation;
}

void BoardView::moveSprite(int index, int dx, int dy) {
    const auto k = static_cast<std::size_t>(index);
    // The copy is made so that only the picture moves and the record keeps its place.
    if (!apart_[k]) {
        gliding_[k] = record(index);
        apart_[k] = true;
    }
    ui::Canvas canvas = window_.canvas();
    sprites_.moveShip(canvas, sheet(), index, gliding_[k], dx, dy, table_.metrics.cellSize);
    const ShipRecord& r = record(index);
    // The glide ends when place and orientation both match exactly. From 80 to a record at 100,
    // steps of 5 clear the flag at the fourth; a step past 100 would leave it set.
    apart_[k] = gliding_[k].posX != r.posX || gliding_[k].posY != r.posY ||
                gliding_[k].orientation != r.orientation;
}

Point BoardView::shownAt(int index) const {
    const ShipRecord& s = shown(index);
    return {s.posX, s.posY};
}

}  // namespace vomakl
