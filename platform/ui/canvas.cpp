/*
 * Draws lines, rectangles and bit-block copies straight into a surface's pixels, and keeps the
 * drawing state they use. Pen, brush and the two colours are turned into the surface's own pixel
 * values at each call, so a changed selection affects only later drawing. Each drawing call hands
 * its area to touch, which grows one dirty rectangle; flush, also run by the destructor, passes
 * that rectangle to the surface's owner, if it has one. A canvas without a surface draws nothing
 * and reports a size of zero.
 */
#include "platform/ui/canvas.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>

#include "platform/ui/impl/fonts.h"
#include "platform/ui/impl/surface.h"

namespace vomakl::ui {

using detail::Surface;

Canvas::Canvas(Bitmap& bitmap) : Canvas(bitmap.surface(), {}) {}

Canvas::Canvas(detail::Surface* surface, std::vector<Rect> clip)
    : surface_(surface), clip_(std::move(clip)) {}

Canvas::~Canvas() {
    flush();
}

Canvas::Canvas(Canvas&& o) noexcept
    : surface_(o.surface_),
      clip_(std::move(o.clip_)),
      textColour_(o.textColour_),
      backgroundColour_(o.backgroundColour_),
      backgroundMode_(o.backgroundMode_),
      align_(o.align_),
      pen_(o.pen_),
      brush_(o.brush_),
      position_(o.position_),
      dirty_(o.dirty_),
      text_(std::move(o.text_)) {
    // The source loses its surface and dirty area, so its destructor has nothing to show and the
    // pending area is shown once, by the new canvas.
    o.surface_ = nullptr;
    o.dirty_ = {};
}

Canvas& Canvas::operator=(Canvas&& o) noexcept {
    if (this != &o) {
        // What was drawn on the old surface must be shown before surface_ is replaced; afterwards
        // its dirty area would be lost.
        flush();
        surface_ = o.surface_;
        clip_ = std::move(o.clip_);
        textColour_ = o.textColour_;
        backgroundColour_ = o.backgroundColour_;
        backgroundMode_ = o.backgroundMode_;
        align_ = o.align_;
        pen_ = o.pen_;
        brush_ = o.brush_;
        position_ = o.position_;
        dirty_ = o.dirty_;
        text_ = std::move(o.text_);
        o.surface_ = nullptr;
        o.dirty_ = {};
    }
    return *this;
}

int Canvas::width() const {
    return surface_ ? surface_->width() : 0;
}
int Canvas::height() const {
    return surface_ ? surface_->height() : 0;
}
bool Canvas::isMonochrome() const {
    return surface_ && surface_->isMonochrome();
}

Colour Canvas::setTextColour(Colour c) {
    return std::exchange(textColour_, c);
}
Colour Canvas::setBackgroundColour(Colour c) {
    return std::exchange(backgroundColour_, c);
}
BackgroundMode Canvas::setBackgroundMode(BackgroundMode m) {
    return std::exchange(backgroundMode_, m);
}
TextAlign Canvas::setTextAlign(TextAlign a) {
    return std::exchange(align_, a);
}
Pen Canvas::selectPen(Pen p) {
    return std::exchange(pen_, p);
}
Brush Canvas::selectBrush(Brush b) {
    return std::exchange(brush_, b);
}

// Keeps one bounding box, not a list, so two distant marks also cover the space between them. The
// first rectangle is taken as it is, since merging it with the empty one would pull in the origin.
// The clip is not applied here.
void Canvas::touch(const Rect& r) {
    if (r.isEmpty()) {
        return;
    }
    if (dirty_.isEmpty()) {
        dirty_ = r;
    } else {
        dirty_ = {std::min(dirty_.left, r.left), std::min(dirty_.top, r.top),
                  std::max(dirty_.right, r.right), std::max(dirty_.bottom, r.bottom)};
    }
}

void Canvas::flush() {
    if (surface_ && surface_->owner && !dirty_.isEmpty()) {
        surface_->owner->showPixels(dirty_);
    }
    // Cleared even when there is no owner to show it to, so a memory canvas does not gather an
    // area.
    dirty_ = {};
}

void Canvas::moveTo(int x, int y) {
    position_ = {x, y};
}

void Canvas::lineTo(int x, int y) {
    const Point from = position_;
    // Moved before the early return, so the position follows even when nothing can be drawn.
    position_ = {x, y};
    if (!surface_ || pen_.width < 1 || from == position_) {
        return;
    }
    const int w = pen_.width;
    const int off = w / 2;
    const std::uint32_t px = surface_->drawPixel(pen_.colour);
    auto square = [&](const Rect& r) {
        detail::fillRect(*surface_, r, px, clip_);
        touch(r);
    };
    // Straight lines are one rectangle: the thin line's pixels from the start up to the end,
    // end excluded, each widened to the pen's square.
    if (from.y == y) {
        // The end point is left out in both directions. From x = 2 to 6 the pixels are 2 to 5;
        // from 6 to 2, lo is 3 and hi is 7, so they are 3 to 6. A pen of width 3 has off = 1 and
        // turns the first case into 1 to 6.
        const int lo = x > from.x ? from.x : x + 1;
        const int hi = x > from.x ? x : from.x + 1;
        square({lo - off, y - off, hi - off + w - 1, y - off + w});
        return;
    }
    if (from.x == x) {
        const int lo = y > from.y ? from.y : y + 1;
        const int hi = y > from.y ? y : from.y + 1;
        square({x - off, lo - off, x - off + w, hi - off + w - 1});
        return;
    }
    int cx = from.x;
    int cy = from.y;
    const int dx = std::abs(x - cx);
    const int dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1;
    const int sy = cy < y ? 1 : -1;
    // Bresenham's line with one error term for all directions; dy is kept negative. From (0, 0) to
    // (3, 1), err starts at 2 and the squares fall on (0, 0), (1, 0) and (2, 1). The loop stops on
    // reaching the end point, before painting it.
    int err = dx + dy;
    while (cx != x || cy != y) {
        square({cx - off, cy - off, cx - off + w, cy - off + w});
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    if (!surface_) {
        return;
    }
    if (right < left) {
        std::swap(left, right);
    }
    if (bottom < top) {
        std::swap(top, bottom);
    }
    const Rect outer{left, top, right, bottom};
    if (outer.isEmpty()) {
        return;
    }
    const int w = std::max(pen_.width, 0);
    detail::fillRect(*surface_, {left + w, top + w, right - w, bottom - w},
                     surface_->drawPixel(brush_.colour), clip_);
    if (w > 0) {
        const std::uint32_t px = surface_->drawPixel(pen_.colour);
        // The min and max hold each edge strip inside the outline when the pen is wider than the
        // rectangle: a pen of 5 in a width of 4 paints 4 columns. The strips overlap at the
        // corners, which does no harm with one solid colour.
        detail::fillRect(*surface_, {left, top, right, std::min(top + w, bottom)}, px, clip_);
        detail::fillRect(*surface_, {left, std::max(bottom - w, top), right, bottom}, px, clip_);
        detail::fillRect(*surface_, {left, top, std::min(left + w, right), bottom}, px, clip_);
        detail::fillRect(*surface_, {std::max(right - w, left), top, right, bottom}, px, clip_);
    }
    touch(outer);
}

void Canvas::patBlt(int x, int y, int w, int h) {
    if (!surface_) {
        return;
    }
    // A negative size extends to the left or upwards: x = 10 with w = -4 fills columns 6 to 9.
    const Rect r{std::min(x, x + w), std::min(y, y + h), std::max(x, x + w), std::max(y, y + h)};
    detail::fillRect(*surface_, r, surface_->drawPixel(brush_.colour), clip_);
    touch(r);
}

void Canvas::bitBlt(int x, int y, int w, int h, const Canvas& src, int sx, int sy, RasterOp op) {
    // Unlike patBlt, a negative size draws nothing. A source without a surface is accepted for
    // PatCopy alone, which does not read it.
    if (!surface_ || w <= 0 || h <= 0 || (op != RasterOp::PatCopy && !src.surface_)) {
        return;
    }
    const Rect r = Rect::xywh(x, y, w, h);
    // The first colour comes from the source canvas, the others from this one; swapping the
    // backgrounds would change which pixels become 1 in a monochrome copy.
    const detail::BlitColours colours{src.backgroundColour_, backgroundColour_, textColour_,
                                      brush_.colour};
    if (op == RasterOp::PatCopy) {
        detail::fillRect(*surface_, r, surface_->drawPixel(brush_.colour), clip_);
    } else {
        detail::blit(*surface_, r, *src.surface_, {sx, sy}, op, colours, clip_);
    }
    touch(r);
}

void Canvas::bitBlt(int x, int y, int w, int h, const Bitmap& src, int sx, int sy, RasterOp op) {
    Canvas source(src.surface(), {});
    bitBlt(x, y, w, h, source, sx, sy, op);
}

Bitmap Canvas::createCompatibleBitmap(int w, int h) const {
    // A canvas without a surface counts as not monochrome, so it gives a colour bitmap.
    return isMonochrome() ? Bitmap::monochrome(w, h) : Bitmap::colour(w, h);
}

Rect Canvas::clipBox() const {
    if (!surface_) {
        return {};
    }
    if (clip_.empty()) {
        return surface_->bounds();
    }
    // Starts from a real clip rectangle, because an empty one at the origin would stretch the box
    // to (0, 0). The box may include points that no clip rectangle covers.
    Rect box = clip_.front();
    for (const Rect& c : clip_) {
        box = {std::min(box.left, c.left), std::min(box.top, c.top), std::max(box.right, c.right),
               std::max(box.bottom, c.bottom)};
    }
    return box;
}

Colour Canvas::pixel(int x, int y) const {
    // The bounds are checked before the row is indexed. The clip plays no part, so pixels outside
    // it can still be read.
    if (!surface_ || !surface_->bounds().contains({x, y})) {
        return BLACK;
    }
    return detail::toColour(surface_->row(y)[x]);
}

}  // namespace vomakl::ui
