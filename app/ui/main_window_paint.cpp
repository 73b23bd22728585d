// The main window's painting: the title screen during the opening, the boards from the
// set-up on, and the caption.

#include "app/ui/main_window.h"

namespace vomakl {

void MainWindow::onEraseBackground(ui::Canvas& canvas) {
    const ui::Colour c =
        titleShown(game_.phase) ? TITLE_BACKGROUND : colourRef(view_.colours.background);
    const ui::Brush old = canvas.selectBrush({c});
    canvas.patBlt(0, 0, canvas.width(), canvas.height());
    canvas.selectBrush(old);
}

void MainWindow::onPaint(ui::Canvas& canvas) {
    if (titleShown(game_.phase)) {
        title_.paint(canvas, clientRect().width());
        return;
    }
    view_.paint(canvas, game_.phase);
}

void MainWindow::onSize(ui::SizeKind kind, int clientWidth, int clientHeight) {
    ui::Window::onSize(kind, clientWidth, clientHeight);
    setCaption(kind == ui::SizeKind::Minimised ? std::string("Vomak") : titleText_);
}

}  // namespace vomakl
