// The board view's keyboard: the cursor, the ship held by keys, the turn of a dragged ship.
//
// The cursor's frame is painted last, over everything, and taken away by repainting its
// cell. While sprites move it is kept off the screen (CursorAside), so that no saved
// background of a sprite ever holds it.

#include <utility>

#include "board/ui/board_view.h"

namespace vomakl {

namespace {

constexpr int FRAME_WIDTH = 3;

CellPos& cursorOn(KeyCursor& cursor, BoardSide side) {
    return side == BoardSide::Fleet ? cursor.fleet : cursor.radar;
}

}  // namespace

BoardView::CursorAside::CursorAside(BoardView& view) : view_(view) {
    BoardSide side;
    CellPos cell;
    if (view_.cursorDrawn(side, cell)) {
        view_.cursorAside_ = true;
        view_.repaintCell(side, cell);
        took_ = true;
    }
}

BoardView::CursorAside::~CursorAside() {
    if (!took_) {
        return;
    }
    view_.cursorAside_ = false;
    BoardSide side;
    CellPos cell;
    if (view_.cursorDrawn(side, cell)) {
        view_.repaintCell(side, cell);
    }
}

bool BoardView::cursorDrawn(BoardSide& side, CellPos& cell) const {
    if (!cursor_.shown || cursorAside_ || !cursorBoard(game_.phase, side)) {
        return false;
    }
    cell = side == BoardSide::Fleet ? cursor_.fleet : cursor_.radar;
    return true;
}

void BoardView::repaintCell(BoardSide side, CellPos cell) {
    const BoardGeometry g = geometry();
    const Point o = g.cellOrigin(side, cell.col, cell.row);
    window_.invalidate(Rect::xywh(o.x, o.y, g.cellSize, g.cellSize), true);
    window_.updateNow();
}

void BoardView::paintCursor(ui::Canvas& canvas, GamePhase phase) {
    BoardSide side;
    if (!cursor_.shown || cursorAside_ || !cursorBoard(phase, side)) {
        return;
    }
    const CellPos cell = side == BoardSide::Fleet ? cursor_.fleet : cursor_.radar;
    const BoardGeometry g = geometry();
    const Point o = g.cellOrigin(side, cell.col, cell.row);
    const ui::Brush old = canvas.selectBrush({colourRef(cursorColour(colours.board))});
    // Inside the cell's grid lines, which cover its first pixel column and row.
    const int x = o.x + 1;
    const int y = o.y + 1;
    const int w = g.cellSize - 2;
    canvas.patBlt(x, y, w, FRAME_WIDTH);
    canvas.patBlt(x, y + w - FRAME_WIDTH, w, FRAME_WIDTH);
    canvas.patBlt(x, y, FRAME_WIDTH, w);
    canvas.patBlt(x + w - FRAME_WIDTH, y, FRAME_WIDTH, w);
    canvas.selectBrush(old);
}

void BoardView::cursorCellRedrawn(BoardSide side, int col, int row) {
    BoardSide at;
    CellPos cell;
    if (cursorDrawn(at, cell) && at == side && cell == CellPos{col, row}) {
        repaintCell(side, cell);
    }
}

void BoardView::boardKey(ui::Key key) {
    BoardSide side;
    if (!cursorBoard(game_.phase, side)) {
        return;
    }
    if (drag.dropping && game_.phase == PHASE_PLACEMENT) {
        heldKeys_.push_back(key);
        return;
    }
    const bool wasShown = cursor_.shown;
    if (!wasShown) {
        cursor_.shown = true;
        repaintCell(side, cursorOn(cursor_, side));
    }
    int dCol = 0;
    int dRow = 0;
    switch (key) {
        case ui::Key::Left:
            dCol = -1;
            break;
        case ui::Key::Right:
            dCol = 1;
            break;
        case ui::Key::Up:
            dRow = -1;
            break;
        case ui::Key::Down:
            dRow = 1;
            break;
        default:
            if (side == BoardSide::Fleet) {
                placementKey(key);
            }
            return;
    }
    // The first arrow only shows where the cursor stands.
    if (!wasShown) {
        return;
    }
    CellPos& cursor = cursorOn(cursor_, side);
    if (side == BoardSide::Fleet && drag.shipHeld && drag.byKeys) {
        CursorAside aside(*this);
        moveHeldShipByKeys(table_, drag, *this, cursor, dCol, dRow);
        return;
    }
    if (drag.dragActive) {
        return;  // the mouse has the ship; the cursor stays out of its way
    }
    const CellPos from = cursor;
    if (stepCursor(geometry(), cursor, dCol, dRow)) {
        repaintCell(side, from);
        repaintCell(side, cursor);
    }
}

void BoardView::placementKey(ui::Key key) {
    if (key == ui::Key::R && drag.dragActive) {
        turnHeldShip();
        return;
    }
    if (drag.dragActive) {
        return;  // a ship on the mouse: the keys wait for its drop
    }
    CursorAside aside(*this);
    switch (key) {
        case ui::Key::Space:
            if (drag.shipHeld) {
                vomakl::releaseShip(table_, drag, *this, returnSpeed, dropSound(), false);
            } else {
                takeShipByKeys(table_, drag, *this, cursor_.fleet);
            }
            break;
        case ui::Key::R:
            turnHeldShipByKeys(table_, drag, *this, cursor_.fleet);
            break;
        case ui::Key::Escape:
            putBackHeldShip(table_, drag, *this, returnSpeed);
            break;
        default:
            break;
    }
    afterDrop();
}

void BoardView::afterDrop() {
    if (drag.dropping) {
        return;
    }
    // One at a time: a kept Space may drop again and keep more.
    while (!heldKeys_.empty() && !drag.dropping) {
        const ui::Key key = heldKeys_.front();
        heldKeys_.erase(heldKeys_.begin());
        if (game_.phase != PHASE_PLACEMENT) {
            heldKeys_.clear();
            return;
        }
        boardKey(key);
    }
}

void BoardView::mouseUsed() {
    if (drag.shipHeld && drag.byKeys && !drag.dropping) {
        CursorAside aside(*this);
        putBackHeldShip(table_, drag, *this, returnSpeed);
    }
    BoardSide side;
    CellPos cell;
    if (cursorDrawn(side, cell)) {
        cursor_.shown = false;
        repaintCell(side, cell);
    }
    cursor_.shown = false;
}

void BoardView::dropShipInHand() {
    if (drag.dropping || !drag.shipHeld) {
        return;
    }
    if (drag.byKeys) {
        placementKey(ui::Key::Space);
    } else if (drag.dragActive) {
        releaseShip(false);
    }
}

void BoardView::turnHeldShip() {
    if (!drag.dragActive) {
        return;
    }
    CursorAside aside(*this);
    vomakl::turnHeldShip(table_, drag, *this);
}

}  // namespace vomakl
