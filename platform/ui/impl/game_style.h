#pragma once
// The look of every window: the toolkit's Fusion style, with the icons it reads from files
// read only when first drawn.

#include <QRect>
#include <QStyle>

class QPainter;

namespace vomakl::ui::detail {

// Null when the toolkit has no Fusion style.
QStyle* makeGameStyle();

// The mark of the control that has the keyboard focus where the toolkit draws none (scroll
// bars, owner-drawn buttons): a dotted one-pixel rectangle just inside r.
void drawFocusMark(QPainter& p, const QRect& r);

}  // namespace vomakl::ui::detail
