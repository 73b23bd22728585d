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

// The game's texts end at their first zero byte; CR LF, a lone CR and a lone LF each break
// the line, as they always did in the game's wrapped texts.
QString wrappedText(std::string_view cp932) {
    cp932 = cp932.substr(0, cp932.find('\0'));
    QString s = detail::toQString(cp932);
    s.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    s.replace(QLatin1Char('\r'), QChar::LineSeparator);
    s.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return s;
}

}  // namespace

detail::TextPainter& Canvas::text() const {
    if (!text_) {
        text_ = std::make_unique<detail::TextPainter>(
            surface_ && surface_->font ? *surface_->font : detail::gameFont());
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
    const detail::TextPainter& t = text();
    QTextLayout layout(wrappedText(cp932), t.font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const int lineHeight = t.metrics.height();
    // Every line made is given its width and place before the next is asked for: a line
    // left unplaced would take all the remaining text and be drawn at the origin, over the
    // first line. The text beyond the last line that fits is never laid out.
    layout.beginLayout();
    for (int y = 0; y == 0 || y + lineHeight <= r.height(); y += lineHeight) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(r.width());
        // The baseline where a line of the game's face has it, also when a character comes
        // from a taller fallback face (the replacement character of a broken byte).
        line.setPosition(QPointF(0, y + t.metrics.ascent() - line.ascent()));
    }
    layout.endLayout();
    QPainter p(&surface_->image());
    prepare(p, *surface_, clip_, &r);
    if (backgroundMode_ == BackgroundMode::Opaque) {
        const std::uint32_t bk = surface_->drawPixel(backgroundColour_);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const int top = r.top + i * lineHeight;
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
