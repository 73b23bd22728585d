/*
 * Creates, centres and points at windows through the ui layer, taking screen sizes from the
 * window's own application.
 */
#include "screen/ui/placement.h"

namespace vomakl {

bool createHiddenChild(ui::Window& child, ui::Window& main) {
    ui::WindowStyle style;
    style.kind = ui::WindowKind::Child;
    if (!child.create(style, "", 0, 0, 0, 0, &main)) {
        return false;
    }
    child.setInputMethodEnabled(false);
    return true;
}

void centreOverMain(ui::Window& window, const ui::Window& main) {
    const ScreenMetrics& m = window.app().metrics();
    const Rect own = window.rect();
    const Size size{own.width(), own.height()};
    // The overload for plain rectangles computes just the corner; the size goes to move as it was
    // read.
    const Point p = centreOverMain(main.rect(), size, m.screenWidth, m.screenHeight);
    window.move(p.x, p.y, size.width, size.height);
}

void pointToDefaultButton(ui::Window& dialog) {
    const ui::Control button = dialog.item(10);
    // A dialog without control 10 leaves the pointer where it is.
    if (!button) {
        return;
    }
    const Rect r = button.screenRect();
    dialog.app().setPointerPos({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

}  // namespace vomakl
