#pragma once
// Drawing in the classic way: a Canvas is a device context over a window's framebuffer or a
// bitmap, with a selected pen and brush, text and background colours, a background mode, a
// text alignment, a current position and a clip. Bitmaps are 32-bit colour or 1-bit
// monochrome, and bit-block transfers combine them with raster operations under the classic
// colour/monochrome conversion rules. Pens and brushes are plain values: nothing to delete.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/types.h"

namespace vomakl::ui {

namespace detail {
class Surface;
class TextPainter;
}  // namespace detail

// A solid pen; width in pixels.
struct Pen {
    Colour colour = BLACK;
    int width = 1;
    bool operator==(const Pen&) const = default;
};
inline constexpr Pen WHITE_PEN{WHITE, 1};
inline constexpr Pen BLACK_PEN{BLACK, 1};

// A solid brush.
struct Brush {
    Colour colour = WHITE;
    bool operator==(const Brush&) const = default;
};
inline constexpr Brush WHITE_BRUSH{WHITE};
inline constexpr Brush LIGHT_GREY_BRUSH{LIGHT_GREY};

// D is the destination, S the source after conversion to the destination's kind, P the
// destination canvas's brush.
enum class RasterOp {
    SrcCopy,     // D := S
    SrcAnd,      // D := S AND D
    SrcPaint,    // D := S OR D
    NotSrcCopy,  // D := NOT S
    PatCopy,     // D := P
};

// Where text stands relative to the point given to textOut; the point is always its top.
enum class TextAlign { Left, Centre, Right };

enum class BackgroundMode { Opaque, Transparent };

struct TextMetrics {
    int height = 0;  // ascent + descent
    int ascent = 0;
    int descent = 0;
    int externalLeading = 0;
    int averageCharWidth = 0;  // the width of a single-byte character of the game's face
};

class Bitmap {
  public:
    Bitmap();  // no bitmap
    ~Bitmap();
    Bitmap(Bitmap&&) noexcept;
    Bitmap& operator=(Bitmap&&) noexcept;

    // A 32-bit colour bitmap, all black.
    static Bitmap colour(int width, int height);
    // A monochrome bitmap, all 0 (black).
    static Bitmap monochrome(int width, int height);
    // A picture embedded with vomakl_embed_pictures, by name ("LKOMA", "title"...; exact case
    // first, then any case). A 1-bit picture becomes monochrome: its light palette colour is
    // 1 (white), its dark one 0. Any other picture becomes colour. A missing picture gives a
    // null bitmap, which draws nothing.
    static Bitmap load(std::string_view name);

    bool isNull() const;
    bool isMonochrome() const;
    int width() const;
    int height() const;
    // A pixel as a colour; a monochrome 1 reads WHITE, 0 BLACK. Outside: BLACK.
    Colour pixel(int x, int y) const;
    // Writes a PNG (a filesystem path); false on failure.
    bool savePng(const std::string& path) const;
    Bitmap copy() const;

    // For the layer itself.
    detail::Surface* surface() const { return surface_.get(); }
    const std::shared_ptr<detail::Surface>& sharedSurface() const { return surface_; }

  private:
    explicit Bitmap(std::shared_ptr<detail::Surface> s);
    // Shared with the canvases drawing on it, so that a canvas may outlive the bitmap.
    std::shared_ptr<detail::Surface> surface_;
};

class Canvas {
  public:
    // A memory canvas with the bitmap selected into it, in the default state: black text on
    // white background, opaque, left-aligned, black pen, white brush, the game's font. The
    // canvas keeps the bitmap's pixels alive, also if the bitmap is replaced meanwhile.
    explicit Canvas(Bitmap& bitmap);
    ~Canvas();  // a canvas on a window shows what it drew (see flush)
    Canvas(Canvas&&) noexcept;
    Canvas& operator=(Canvas&&) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const;
    int height() const;
    bool isMonochrome() const;

    // Each setter returns the previous value, so that it can be put back.
    Colour setTextColour(Colour c);
    Colour textColour() const { return textColour_; }
    Colour setBackgroundColour(Colour c);
    Colour backgroundColour() const { return backgroundColour_; }
    BackgroundMode setBackgroundMode(BackgroundMode m);
    TextAlign setTextAlign(TextAlign a);
    Pen selectPen(Pen p);
    Pen pen() const { return pen_; }
    Brush selectBrush(Brush b);
    Brush brush() const { return brush_; }

    // Lines with the pen: lineTo draws from the current position to (x, y), start point
    // included, end point excluded, and makes (x, y) the current position. A pen of width w
    // paints a w x w square at every pixel of that thin line, reaching w / 2 pixels left of
    // and above it.
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    Point position() const { return position_; }
    // The rectangle from (left, top) to (right - 1, bottom - 1): outlined with the pen (drawn
    // inside the rectangle), filled with the brush.
    void rectangle(int left, int top, int right, int bottom);
    // Fills the rectangle with the brush (the PatCopy raster operation).
    void patBlt(int x, int y, int w, int h);

    // Text in CP932; bad or cut double-byte sequences show a replacement character. textOut
    // puts the text's top at y and its left edge, centre or right edge at x by the alignment;
    // in opaque mode the text's box is first filled with the background colour.
    void textOut(int x, int y, std::string_view cp932);
    // Draws the text into the rectangle, clipped to it, left-aligned from its top, breaking
    // lines between words (and between Japanese characters where that is allowed) and at
    // CR LF, CR or LF; the text ends at a zero byte. Lines follow each other at the font's
    // height; only lines that fit whole are drawn (the first always, clipped), the rest of
    // the text is left out.
    void drawWrappedText(const Rect& r, std::string_view cp932);
    TextMetrics textMetrics() const;
    int textWidth(std::string_view cp932) const;

    // Copies w x h pixels from (sx, sy) of src to (x, y) of this canvas with the raster
    // operation. A colour source into a monochrome canvas gives 1 where the pixel equals the
    // source's background colour, 0 elsewhere; a monochrome source into a colour canvas gives
    // this canvas's background colour for 1 and its text colour for 0. Pixels outside either
    // surface or outside the clip are left alone. PatCopy ignores the source.
    void bitBlt(int x, int y, int w, int h, const Canvas& src, int sx, int sy, RasterOp op);
    // The same from a bitmap, as if from a fresh memory canvas on it (background white).
    void bitBlt(int x, int y, int w, int h, const Bitmap& src, int sx, int sy, RasterOp op);
    // A bitmap of this canvas's kind: colour for a window or colour bitmap, monochrome for a
    // monochrome bitmap.
    Bitmap createCompatibleBitmap(int w, int h) const;

    // The bounding box of the clip (during painting: of the area being repainted).
    Rect clipBox() const;
    Colour pixel(int x, int y) const;
    // Shows what a canvas on a window has drawn so far; the destructor does it too.
    void flush();

    // Used by the layer to build canvases on windows and controls.
    Canvas(std::shared_ptr<detail::Surface> surface, std::vector<Rect> clip);

  private:
    void touch(const Rect& r);
    detail::TextPainter& text() const;

    std::shared_ptr<detail::Surface> surface_;
    std::vector<Rect> clip_;  // empty: the whole surface
    Colour textColour_ = BLACK;
    Colour backgroundColour_ = WHITE;
    BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
    TextAlign align_ = TextAlign::Left;
    Pen pen_ = BLACK_PEN;
    Brush brush_ = WHITE_BRUSH;
    Point position_;
    Rect dirty_;  // drawn since the last flush
    mutable std::unique_ptr<detail::TextPainter> text_;
};

}  // namespace vomakl::ui
