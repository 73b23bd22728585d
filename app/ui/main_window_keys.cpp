// The main window's keyboard: a whole match can be played from it. The boards take the
// arrows, Space, R and Esc (the board view); Enter presses the button under the boards.

#include "app/ui/main_window.h"

namespace vomakl {

void MainWindow::onKeyDown(ui::Key key) {
    if (key == ui::Key::Enter) {
        view_.boardKey(key);  // the button, in its turn among the keys
    } else if (key == ui::Key::Space && game_.phase == PHASE_AIMING) {
        aimAtCursor();
    } else {
        view_.boardKey(key);
    }
}

void MainWindow::pressFireButtonByKey() {
    if (fireButton_.isVisible() && fireButton_.isEnabled()) {
        onCommand(FIRE_BUTTON, ui::NOTIFY_CLICKED);
    }
}

void MainWindow::aimAtCursor() {
    // The cursor shows where Space acts, also at the first key.
    if (!view_.keyCursor().shown) {
        view_.boardKey(ui::Key::Space);
    }
    const CellPos cell = view_.keyCursor().radar;
    const BoardGeometry g = view_.geometry();
    const Point o = g.cellOrigin(BoardSide::Radar, cell.col, cell.row);
    const Point p{o.x + g.cellSize / 2, o.y + g.cellSize / 2};
    if (game_.myShots.at(cell.col, cell.row) == game_.currentRound) {
        view_.unmarkTarget(p.x, p.y);
    } else {
        view_.markTarget(p.x, p.y);
        const int effect = game_.rand.next() >= 15000 ? 1 : 0;
        sound_->playEffect(effect, soundIsOn());
    }
    view_.cursorCellRedrawn(BoardSide::Radar, cell.col, cell.row);
}

bool MainWindow::mouseMovedOn(Point p) {
    const bool moved = lastMousePosition_ != Point{-1, -1} && p != lastMousePosition_;
    lastMousePosition_ = p;
    return moved;
}

}  // namespace vomakl
