// Text on a canvas: CP932 converted at the moment it is drawn.

#include <QPainter>
#include <QTextLayout>

#include "platform/ui/canvas.h"
#include "platform/ui/impl/fonts.h"
#include "platform/ui/impl/surface.h"

namespace vomakl::ui {

namespace {

QColor toQColor(std::uint32_t pixel) {
    return QColor::fromRgb(pixel);
}

// A painter on the surface, clipped to the canvas's clip and to an extra rectangle.
void prepare(QPainter& p, const detail::Surface& s, const std::vector<Rect>& clip,
             const Rect* within) {
    QRegion region;
    if (clip.empty()) {
        region = QRect(0, 0, s.width(), s.height());
    } else {
        for (const Rect& c : clip) {
            region += QRect(c.left, c.top, c.width(), c.height());
        }
    }
    if (within) {
        region &= QRect(within->left, within->top, within->width(), within->height());
    }
    p.setClipRegion(region);
}

// Glyphs may reach a little beyond their advance box; the shown area takes that in.
Rect widen(const Rect& r) {
    return {r.left - 2, r.top, r.right + 2, r.bottom + 1};
}

}  // namespace

detail::TextPainter& Canvas::text() const {
    if (!text_) {
        text_ =
            std::make_unique<detail::TextPainter>(surface_ ? surface_->font : detail::gameFont());
    }
    return *text_;
}

TextMetrics Canvas::textMetrics() const {
    const QFontMetrics& m = text().metrics;
    return {m.height(), m.ascent(), m.descent(), std::max(m.leading(), 0), m.averageCharWidth()};
}

int Canvas::textWidth(std::string_view cp932) const {
    return text().metrics.horizontalAdvance(detail::toQString(cp932));
}

void Canvas::textOut(int x, int y, std::string_view cp932) {
    if (!surface_ || cp932.empty()) {
        return;
    }
    const QString s = detail::toQString(cp932);
    const detail::TextPainter& t = text();
    const int w = t.metrics.horizontalAdvance(s);
    const int left = align_ == TextAlign::Left     ? x
                     : align_ == TextAlign::Centre ? x - w / 2
                                                   : x - w;
    const Rect box{left, y, left + w, y + t.metrics.height()};
    if (backgroundMode_ == BackgroundMode::Opaque) {
        detail::fillRect(*surface_, box, surface_->drawPixel(backgroundColour_), clip_);
    }
    QPainter p(&surface_->image());
    prepare(p, *surface_, clip_, nullptr);
    p.setFont(t.font);
    p.setPen(toQColor(surface_->drawPixel(textColour_)));
    p.drawText(left, y + t.metrics.ascent(), s);
    touch(widen(box));
}

void Canvas::drawWrappedText(const Rect& r, std::string_view cp932) {
    if (!surface_ || r.isEmpty()) {
        return;
    }
    QString s = detail::toQString(cp932);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const detail::TextPainter& t = text();
    QTextLayout layout(s, t.font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const int lineHeight = t.metrics.height();
    layout.beginLayout();
    int y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid() || y >= r.height()) {
            break;
        }
        line.setLineWidth(r.width());
        line.setPosition(QPointF(0, y));
        y += lineHeight;
    }
    layout.endLayout();
    QPainter p(&surface_->image());
    prepare(p, *surface_, clip_, &r);
    if (backgroundMode_ == BackgroundMode::Opaque) {
        const std::uint32_t bk = surface_->drawPixel(backgroundColour_);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const int top = r.top + static_cast<int>(line.y());
            const Rect box{r.left, top,
                           std::min(r.right, r.left + static_cast<int>(line.naturalTextWidth())),
                           std::min(r.bottom, top + lineHeight)};
            std::vector<Rect> within;
            detail::forEachClipped(box, surface_->bounds(), clip_,
                                   [&](const Rect& c) { within.push_back(c); });
            for (const Rect& c : within) {
                detail::fillRect(*surface_, c, bk, {});
            }
        }
    }
    p.setFont(t.font);
    p.setPen(toQColor(surface_->drawPixel(textColour_)));
    layout.draw(&p, QPointF(r.left, r.top));
    touch(r);
}

}  // namespace vomakl::ui
