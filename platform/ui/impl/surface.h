#pragma once
// The pixels behind every canvas: a 32-bit image (0xFFRRGGBB per pixel) that is either a
// colour surface or a monochrome one (whose pixels are only black, 0, and white, 1).

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/types.h"

namespace vomakl::ui::detail {

inline constexpr std::uint32_t PIXEL_BLACK = 0xFF000000u;
inline constexpr std::uint32_t PIXEL_WHITE = 0xFFFFFFFFu;

constexpr std::uint32_t toPixel(Colour c) {
    return 0xFF000000u | (static_cast<std::uint32_t>(redOf(c)) << 16) |
           (static_cast<std::uint32_t>(greenOf(c)) << 8) | static_cast<std::uint32_t>(blueOf(c));
}
constexpr Colour toColour(std::uint32_t p) {
    return rgb(static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
               static_cast<int>(p & 255));
}
// A pen, brush or text colour on a monochrome surface: light colours are 1, dark ones 0.
constexpr std::uint32_t nearestMono(Colour c) {
    return (redOf(c) * 30 + greenOf(c) * 59 + blueOf(c) * 11) / 100 >= 128 ? PIXEL_WHITE
                                                                           : PIXEL_BLACK;
}

// Whoever shows a surface on the screen.
class SurfaceOwner {
  public:
    virtual void showPixels(const Rect& r) = 0;

  protected:
    ~SurfaceOwner() = default;
};

class Surface {
  public:
    // Black. A bitmap's memory comes from the toolkit's allocator, which reuses it once the
    // bitmap is gone: many are made and dropped during a drag.
    Surface(int w, int h, bool monochrome);
    // New size; the pixels of the old top-left part are kept, new ones are black. A large
    // surface resized (a window's framebuffer) gets its pages mapped at once, as they are
    // all drawn right after.
    void resize(int w, int h);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isMonochrome() const { return mono_; }
    std::uint32_t* row(int y) { return reinterpret_cast<std::uint32_t*>(bits_ + y * stride_); }
    const std::uint32_t* row(int y) const {
        return reinterpret_cast<const std::uint32_t*>(bits_ + y * stride_);
    }
    Rect bounds() const { return {0, 0, width_, height_}; }
    // The pixel a drawing colour becomes on this surface.
    std::uint32_t drawPixel(Colour c) const { return mono_ ? nearestMono(c) : toPixel(c); }

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    SurfaceOwner* owner = nullptr;
    std::optional<QFont> font;  // none: the game's 16 pixel font

  private:
    void reallocate(int w, int h, bool prefault);

    QImage image_;
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool mono_ = false;
};

// The colours a bit-block transfer converts with.
struct BlitColours {
    Colour sourceBackground = WHITE;       // colour to monochrome: this colour is 1
    Colour destinationBackground = WHITE;  // monochrome to colour: 1 becomes this
    Colour destinationText = BLACK;        // and 0 this
    Colour brush = WHITE;                  // PatCopy
};

// Calls fn for each part of r inside the surface bounds and the clip (empty clip: bounds).
template <class Fn>
void forEachClipped(const Rect& r, const Rect& bounds, const std::vector<Rect>& clip, Fn&& fn) {
    auto visit = [&](const Rect& c) {
        Rect x{std::max({r.left, c.left, bounds.left}), std::max({r.top, c.top, bounds.top}),
               std::min({r.right, c.right, bounds.right}),
               std::min({r.bottom, c.bottom, bounds.bottom})};
        if (!x.isEmpty()) {
            fn(x);
        }
    };
    if (clip.empty()) {
        visit(bounds);
    } else {
        for (const Rect& c : clip) {
            visit(c);
        }
    }
}

void fillRect(Surface& dst, const Rect& r, std::uint32_t pixel, const std::vector<Rect>& clip);
void blit(Surface& dst, const Rect& dstRect, const Surface& src, Point srcPos, RasterOp op,
          const BlitColours& colours, const std::vector<Rect>& clip);

// Shows the part of an image that a paint event asks for (the widget's pixels are the image's).
void paintImage(QWidget& widget, const QRegion& region, const QImage& image);

// CP932 to the toolkit's text and back.
QString toQString(std::string_view cp932);
std::string fromQString(const QString& s);

}  // namespace vomakl::ui::detail
