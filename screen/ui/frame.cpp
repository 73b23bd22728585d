/*
 * Paints on the caller's canvas with stock pens and brushes, putting back the earlier one before
 * returning.
 */
#include "screen/ui/frame.h"

namespace vomakl {

void drawSunkenFrame(ui::Canvas& c, int w, int h) {
    const ui::Pen previous = c.selectPen(ui::WHITE_PEN);
    c.moveTo(w - 4, 2);
    c.lineTo(w - 4, h - 4);
    c.lineTo(2, h - 4);
    // The position is still (2, h - 4), so the dark left edge continues from there.
    c.selectPen(ui::BLACK_PEN);
    c.lineTo(2, 2);
    c.lineTo(w - 4, 2);
    c.moveTo(w - 1, 0);
    c.lineTo(w - 1, h - 1);
    c.lineTo(0, h - 1);
    c.selectPen(previous);
}

void fillLightGrey(ui::Canvas& c) {
    const ui::Brush previous = c.selectBrush(ui::LIGHT_GREY_BRUSH);
    c.patBlt(0, 0, c.width(), c.height());
    c.selectBrush(previous);
}

}  // namespace vomakl
