/*
 * Shows slot values on a column of buttons in a captionless pop-up and refreshes them by timer.
 * create makes the window, onCreate adds the buttons and gives it its size, and each tick goes
 * through onTimer to showSlots. The mouse handlers stand in for the missing caption and share
 * dragging_ and pressPoint_.
 */
#include "net/ui/diagnostics_window.h"

#include "net/ui/values/message_values.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"

namespace vomakl {

using namespace vomakl::literals;

bool DiagnosticsWindow::create(ui::Window& main) {
    ui::WindowStyle style;
    style.kind = ui::WindowKind::Popup;
    style.caption = false;
    // Created with no size; onCreate sizes it by the buttons.
    if (!ui::Window::create(style, "", 0, 0, 0, 0, &main)) {
        return false;
    }
    show();
    killTimer(DIAGNOSTIC_TIMER);
    // Each Retry asks for the timer again. After Cancel the window stays without ticks, and create
    // still returns true because the window itself was made.
    while (!setTimer(DIAGNOSTIC_TIMER, DIAGNOSTIC_PERIOD_MS)) {
        if (ui::messageBox(app(), nullptr, "時計またはタイマーを使いすぎています"_sj,
                           "Vomak：警告"_sj, ui::BoxIcon::Warning,
                           ui::BoxButtons::RetryCancel) != ui::BoxResult::Retry) {
            main.postClose();
            break;
        }
    }
    return true;
}

bool DiagnosticsWindow::onCreate() {
    const int cw = metrics_.charWidth;
    const int lh = metrics_.lineHeight;
    for (int i = 0; i < DIAGNOSTIC_BUTTONS; ++i) {
        addControl({i, ui::ControlKind::PushButton, "", 0, 0, i * lh, 12 * cw, lh});
    }
    const ScreenMetrics& m = app().metrics();
    // The frame is added on both sides: with charWidth 8, lineHeight 16 and frames of 3, the
    // window is 102 by 230.
    move(0, 0, 12 * cw + 2 * m.cxDlgFrame, DIAGNOSTIC_BUTTONS * lh + 2 * m.cyDlgFrame);
    return true;
}

void DiagnosticsWindow::showSlots() {
    for (int s = 0; s < DIAGNOSTIC_SLOTS; ++s) {
        button(s).setText(slotDisplayText(s, session_.slots.readSlot(s)));
    }
    raise();
    invalidate(true);
}

void DiagnosticsWindow::onTimer(int id) {
    if (id == DIAGNOSTIC_TIMER) {
        showSlots();
    }
}

void DiagnosticsWindow::onCommand(int, int) {
    // The buttons only show; a click does nothing.
}

void DiagnosticsWindow::onLeftDown(Point p) {
    pressPoint_ = p;
    dragging_ = true;
    raise();
    show();
    invalidate(true);
    captureMouse();
}

void DiagnosticsWindow::onMouseMove(Point p) {
    if (!dragging_ || p == pressPoint_) {
        return;
    }
    const Rect r = rect();
    // A pop-up is placed in screen pixels, so rect() needs no conversion. The pointer position is
    // relative to the moving window, so pressPoint_ stays fixed for the whole drag.
    move(r.left + p.x - pressPoint_.x, r.top + p.y - pressPoint_.y, r.width(), r.height());
}

void DiagnosticsWindow::onLeftUp(Point) {
    // Only our own drag's capture: a release that ends some other window's drag over us
    // is not ours to end.
    if (dragging_) {
        app().releaseCapture();
        dragging_ = false;
    }
}

}  // namespace vomakl
