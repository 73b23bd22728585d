// The board view's keyboard: the cursor, the ship held by keys, the turn of a dragged ship.
//
// The cursor's frame is painted last, over everything, and taken away by repainting its
// cell. While sprites move it is kept off the screen (CursorAside), so that no saved
// background of a sprite ever holds it.

#include <optional>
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
    if (!view_.cursorAside_) {
        view_.cursorAside_ = true;
        view_.updateCursor();
        took_ = true;
    }
}

BoardView::CursorAside::~CursorAside() {
    if (took_) {
        view_.cursorAside_ = false;
        view_.updateCursor();
    }
}

void BoardView::updateCursor() {
    BoardSide side;
    CellPos cell;
    std::optional<DrawnCursor> wanted;
    if (cursorDrawn(side, cell)) {
        wanted = DrawnCursor{side, cell};
    }
    if (drawnCursor_ == wanted) {
        return;
    }
    // The painting draws the frame only where it is wanted: a repaint of the old cell
    // takes it away there.
    const std::optional<DrawnCursor> old = std::exchange(drawnCursor_, wanted);
    if (old) {
        repaintCell(old->side, old->cell);
    }
    if (wanted) {
        repaintCell(wanted->side, wanted->cell);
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
    if (drawnCursor_ && drawnCursor_->side == side && drawnCursor_->cell == CellPos{col, row}) {
        repaintCell(side, drawnCursor_->cell);
    }
}

void BoardView::boardKey(ui::Key key) {
    // Enter waits only behind keys that wait already: a press of the button during a drop's
    // click finds the fleet as it will stand, but not before the keys that came first.
    if (key == ui::Key::Enter) {
        if (inputWaiting()) {
            waiting_.push_back([this, key] { boardKey(key); });
        } else if (pressButton) {
            pressButton();
        }
        return;
    }
    BoardSide side;
    if (!cursorBoard(game_.phase, side)) {
        return;
    }
    if (drag.dropping && game_.phase == PHASE_PLACEMENT) {
        waiting_.push_back([this, key] { boardKey(key); });
        return;
    }
    // The mouse has a ship: R turns it about the pointer, and the cursor stays away from the
    // sprite's moves.
    if (drag.dragActive) {
        if (key == ui::Key::R) {
            turnHeldShip();
        }
        return;
    }
    const bool wasShown = cursor_.shown;
    cursor_.shown = true;
    updateCursor();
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
    if (stepCursor(geometry(), cursor, dCol, dRow)) {
        updateCursor();
    }
}

void BoardView::placementKey(ui::Key key) {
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
    while (!waiting_.empty() && !drag.dropping) {
        const std::function<void()> next = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        if (game_.phase != PHASE_PLACEMENT) {
            waiting_.clear();
            return;
        }
        next();
    }
}

bool BoardView::inputWaiting() const {
    return drag.dropping && (drag.held.press || !waiting_.empty());
}

void BoardView::whenDropped(std::function<void()> task) {
    if (drag.dropping) {
        waiting_.push_back(std::move(task));
    } else {
        task();
    }
}

void BoardView::placeDockShips(const std::vector<std::pair<int, ShipPlacement>>& ships) {
    CursorAside aside(*this);
    for (const auto& [index, place] : ships) {
        placeDockShip(table_, *this, index, place, returnSpeed);
    }
    noteOwnPlacements(table_);
}

void BoardView::mouseUsed() {
    if (drag.shipHeld && drag.byKeys && !drag.dropping) {
        CursorAside aside(*this);
        putBackHeldShip(table_, drag, *this, returnSpeed);
    }
    hideCursor();
}

void BoardView::hideCursor() {
    cursor_.shown = false;
    updateCursor();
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
