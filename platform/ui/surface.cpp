#include "platform/ui/impl/surface.h"

#include <algorithm>
#include <cstring>

#include "platform/text.h"

namespace vomakl::ui::detail {

Surface::Surface(int w, int h, bool monochrome) : mono_(monochrome) {
    resize(w, h);
}

void Surface::resize(int w, int h) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    QImage next(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    next.fill(PIXEL_BLACK);
    if (!image_.isNull()) {
        const int cw = std::min(w, width_);
        for (int y = 0; y < std::min(h, height_); ++y) {
            std::memcpy(next.scanLine(y), image_.constScanLine(y),
                        static_cast<std::size_t>(cw) * 4);
        }
    }
    image_ = std::move(next);
    bits_ = image_.bits();
    stride_ = image_.bytesPerLine();
    width_ = w;
    height_ = h;
}

void fillRect(Surface& dst, const Rect& r, std::uint32_t pixel, const std::vector<Rect>& clip) {
    forEachClipped(r, dst.bounds(), clip, [&](const Rect& c) {
        for (int y = c.top; y < c.bottom; ++y) {
            std::uint32_t* d = dst.row(y) + c.left;
            std::fill(d, d + c.width(), pixel);
        }
    });
}

namespace {

struct Same {
    std::uint32_t operator()(std::uint32_t s) const { return s; }
};
struct ColourToMono {
    std::uint32_t background;
    std::uint32_t operator()(std::uint32_t s) const {
        return ((s ^ background) & 0xFFFFFFu) == 0 ? PIXEL_WHITE : PIXEL_BLACK;
    }
};
struct MonoToColour {
    std::uint32_t one;
    std::uint32_t zero;
    std::uint32_t operator()(std::uint32_t s) const { return (s & 0xFFFFFFu) ? one : zero; }
};

template <class Conv>
void blitRow(std::uint32_t* d, const std::uint32_t* s, int n, RasterOp op, Conv conv) {
    switch (op) {
        case RasterOp::SrcCopy:
            for (int i = 0; i < n; ++i) {
                d[i] = conv(s[i]);
            }
            break;
        case RasterOp::SrcAnd:
            for (int i = 0; i < n; ++i) {
                d[i] &= conv(s[i]);
            }
            break;
        case RasterOp::SrcPaint:
            for (int i = 0; i < n; ++i) {
                d[i] |= conv(s[i]);
            }
            break;
        case RasterOp::NotSrcCopy:
            for (int i = 0; i < n; ++i) {
                d[i] = ~conv(s[i]) | 0xFF000000u;
            }
            break;
        case RasterOp::PatCopy:
            break;
    }
}

template <class Conv>
void blitRect(Surface& dst, const Rect& c, const Surface& src, int dx, int dy, RasterOp op,
              Conv conv) {
    const int n = c.width();
    for (int y = c.top; y < c.bottom; ++y) {
        std::uint32_t* d = dst.row(y) + c.left;
        const std::uint32_t* s = src.row(y + dy) + c.left + dx;
        if constexpr (std::is_same_v<Conv, Same>) {
            if (op == RasterOp::SrcCopy) {
                std::memcpy(d, s, static_cast<std::size_t>(n) * 4);
                continue;
            }
        }
        blitRow(d, s, n, op, conv);
    }
}

}  // namespace

void blit(Surface& dst, const Rect& dstRect, const Surface& src, Point srcPos, RasterOp op,
          const BlitColours& colours, const std::vector<Rect>& clip) {
    if (op == RasterOp::PatCopy) {
        fillRect(dst, dstRect, dst.drawPixel(colours.brush), clip);
        return;
    }
    // Offset from destination to source coordinates; keep to the source's pixels as well.
    const int dx = srcPos.x - dstRect.left;
    const int dy = srcPos.y - dstRect.top;
    const Rect inSource{std::max(dstRect.left, -dx), std::max(dstRect.top, -dy),
                        std::min(dstRect.right, src.width() - dx),
                        std::min(dstRect.bottom, src.height() - dy)};
    if (inSource.isEmpty()) {
        return;
    }
    // A copy within one surface goes through a copy of the source, as they may overlap.
    if (&dst == &src) {
        Surface copy(inSource.width(), inSource.height(), src.isMonochrome());
        blit(copy, {0, 0, copy.width(), copy.height()}, src,
             {inSource.left + dx, inSource.top + dy}, RasterOp::SrcCopy, colours, {});
        blit(dst, inSource, copy, {0, 0}, op, colours, clip);
        return;
    }
    forEachClipped(inSource, dst.bounds(), clip, [&](const Rect& c) {
        if (src.isMonochrome() == dst.isMonochrome()) {
            blitRect(dst, c, src, dx, dy, op, Same{});
        } else if (dst.isMonochrome()) {
            blitRect(dst, c, src, dx, dy, op, ColourToMono{toPixel(colours.sourceBackground)});
        } else {
            blitRect(dst, c, src, dx, dy, op,
                     MonoToColour{toPixel(colours.destinationBackground),
                                  toPixel(colours.destinationText)});
        }
    });
}

QString toQString(std::string_view cp932) {
    bool ascii = true;
    for (char ch : cp932) {
        if (static_cast<unsigned char>(ch) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        return QString::fromLatin1(cp932.data(), static_cast<qsizetype>(cp932.size()));
    }
    const std::string utf8 = text::toUtf8(cp932);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string fromQString(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    return text::toCp932(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace vomakl::ui::detail
