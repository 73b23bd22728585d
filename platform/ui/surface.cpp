/*
 * Holds 32-bit pixel surfaces and fills and copies rectangles on them under a clip list,
 * converting between monochrome and colour on the way. blit trims the request to the source's
 * pixels, forEachClipped cuts it to the destination and the clip, and each piece goes to a row
 * loop picked by the kinds of the two surfaces. A surface keeps its image's pixel address and
 * stride beside the image, so reallocate renews them together. The last functions paint an image
 * into a widget and convert text between CP932 and QString.
 */
#include "platform/ui/impl/surface.h"

#include <sys/mman.h>

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/text/text.h"

namespace vomakl::ui::detail {

namespace {

// From this size on a resized surface's pixels are mapped in one call with every page
// present. Filled page by page, a window's framebuffer costs hundreds of page faults, a good
// part of the start.
constexpr std::size_t PREFAULT_FROM = 128 * 1024;
// Larger images take the ordinary allocation. newImage divides this by the stride instead of
// multiplying first, so the check itself cannot overflow.
constexpr std::size_t PREFAULT_UP_TO = std::size_t{1} << 30;
// The mapping's length is kept in front of the pixels, for the unmapping.
constexpr std::size_t MAPPING_HEADER = 64;

// QImage calls this when the last image sharing the pixels goes away. It passes just one pointer,
// so the length has to come from the header.
void unmapPixels(void* mapping) {
    std::size_t length = 0;
    std::memcpy(&length, mapping, sizeof length);
    ::munmap(mapping, length);
}

QImage newImage(int w, int h, bool prefault) {
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    if (prefault && stride != 0 && static_cast<std::size_t>(h) <= PREFAULT_UP_TO / stride) {
        const std::size_t bytes = stride * static_cast<std::size_t>(h);
        // 200 x 150 pixels are 120000 bytes and stay with QImage's own allocation; 200 x 200 are
        // 160000 and get mapped.
        if (bytes >= PREFAULT_FROM) {
            const std::size_t length = MAPPING_HEADER + bytes;
            void* mapping = ::mmap(nullptr, length, PROT_READ | PROT_WRITE,
                                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
            if (mapping != MAP_FAILED) {
                std::memcpy(mapping, &length, sizeof length);
                // The image takes over the mapping through the cleanup function. It is given the
                // mapping's start, not the pixels' address, as munmap needs the page-aligned
                // start.
                return QImage(static_cast<uchar*>(mapping) + MAPPING_HEADER, w, h,
                              static_cast<qsizetype>(stride), QImage::Format_RGB32, unmapPixels,
                              mapping);
            }
        }
    }
    return QImage(w, h, QImage::Format_RGB32);
}

}  // namespace

Surface::Surface(int w, int h, bool monochrome) : mono_(monochrome) {
    reallocate(w, h, false);
}

void Surface::resize(int w, int h) {
    reallocate(w, h, true);
}

void Surface::reallocate(int w, int h, bool prefault) {
    // An empty or negative size is recorded as 0, but the image keeps at least one pixel, so bits_
    // has real memory to point at.
    w = std::max(w, 0);
    h = std::max(h, 0);
    QImage next = newImage(std::max(w, 1), std::max(h, 1), prefault);
    next.fill(PIXEL_BLACK);
    // A resize keeps the top left part: from 100 x 50 to 80 x 60, 80 pixels of 50 rows are copied
    // and the last 10 rows stay black.
    if (!image_.isNull()) {
        const int cw = std::min(w, width_);
        for (int y = 0; y < std::min(h, height_); ++y) {
            std::memcpy(next.scanLine(y), image_.constScanLine(y),
                        static_cast<std::size_t>(cw) * 4);
        }
    }
    image_ = std::move(next);
    // Taken only after the move, since the address and stride must be those of the new image.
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
// Pixels of the background colour become white, all others black. The mask leaves the top byte
// out: 0xFF336699 against 0x00336699 still counts as equal.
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

// Rows of different surfaces never overlap (copies within one surface go through a copy).
template <class Conv>
[[gnu::always_inline]] inline void blitRow(std::uint32_t* __restrict d,
                                           const std::uint32_t* __restrict s, int n, RasterOp op,
                                           Conv conv) {
    // The operation is chosen once per row, outside the loops, which keeps each loop simple enough
    // to vectorise.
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
                // Inverting clears a full top byte as well, so it is set again: 0xFF0000FF gives
                // 0x00FFFF00, then 0xFFFFFF00.
                d[i] = ~conv(s[i]) | 0xFF000000u;
            }
            break;
        case RasterOp::PatCopy:
            break;
    }
}

template <class Conv>
[[gnu::always_inline]] inline void blitRect(Surface& dst, const Rect& c, const Surface& src, int dx,
                                            int dy, RasterOp op, Conv conv) {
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

// The loops once for the processor's wide vectors and once for any x86-64; the loader picks.
#if defined(__x86_64__)
#define VOMAKL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VOMAKL_VECTOR_CLONES
#endif

// blitRow and blitRect are forced inline so that their loops are compiled inside each clone with
// its instruction set.
VOMAKL_VECTOR_CLONES
void blitSame(Surface& dst, const Rect& c, const Surface& src, int dx, int dy, RasterOp op) {
    blitRect(dst, c, src, dx, dy, op, Same{});
}

VOMAKL_VECTOR_CLONES
void blitToMono(Surface& dst, const Rect& c, const Surface& src, int dx, int dy, RasterOp op,
                std::uint32_t background) {
    blitRect(dst, c, src, dx, dy, op, ColourToMono{background});
}

VOMAKL_VECTOR_CLONES
void blitToColour(Surface& dst, const Rect& c, const Surface& src, int dx, int dy, RasterOp op,
                  std::uint32_t one, std::uint32_t zero) {
    blitRect(dst, c, src, dx, dy, op, MonoToColour{one, zero});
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
    // With dstRect from 10 to 110, srcPos.x 0 and a source 50 wide, dx is -10 and the range
    // becomes 10 to 60.
    const Rect inSource{std::max(dstRect.left, -dx), std::max(dstRect.top, -dy),
                        std::min(dstRect.right, src.width() - dx),
                        std::min(dstRect.bottom, src.height() - dy)};
    if (inSource.isEmpty()) {
        return;
    }
    // A copy within one surface goes through a copy of the source, as they may overlap.
    if (&dst == &src) {
        // The copy has the source's kind and just the part needed. Being another surface, it ends
        // the recursion after one level; the clip applies only to the second step.
        Surface copy(inSource.width(), inSource.height(), src.isMonochrome());
        blit(copy, {0, 0, copy.width(), copy.height()}, src,
             {inSource.left + dx, inSource.top + dy}, RasterOp::SrcCopy, colours, {});
        blit(dst, inSource, copy, {0, 0}, op, colours, clip);
        return;
    }
    forEachClipped(inSource, dst.bounds(), clip, [&](const Rect& c) {
        if (src.isMonochrome() == dst.isMonochrome()) {
            blitSame(dst, c, src, dx, dy, op);
        } else if (dst.isMonochrome()) {
            blitToMono(dst, c, src, dx, dy, op, toPixel(colours.sourceBackground));
        } else {
            // White source pixels take the destination's background colour and black ones its text
            // colour.
            blitToColour(dst, c, src, dx, dy, op, toPixel(colours.destinationBackground),
                         toPixel(colours.destinationText));
        }
    });
}

void paintImage(QWidget& widget, const QRegion& region, const QImage& image) {
    QPainter p(&widget);
    for (const QRect& r : region) {
        p.drawImage(r.topLeft(), image, r);
    }
}

QString toQString(std::string_view cp932) {
    bool ascii = true;
    for (char ch : cp932) {
        // The cast matters where char is signed: bytes from 0x80 up would compare as negative and
        // pass for ASCII.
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
