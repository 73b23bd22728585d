// Bit-block transfers: each raster operation, the colour/monochrome conversions, clipping at
// the edges of both surfaces, and the transparent sprite recipe the game draws with.

#include "tests/ui/support.h"

namespace vomakl::ui {
namespace {

using testsupport::picture;
using testsupport::rowsOf;

class RasterTest : public testsupport::UiTest {};

constexpr Colour RED = rgb(255, 0, 0);
constexpr Colour YELLOW = rgb(255, 255, 0);
constexpr Colour BLUE = rgb(0, 0, 255);
constexpr Colour CYAN = rgb(0, 255, 255);
constexpr Colour DARK = rgb(0x12, 0x34, 0x56);

struct OpCase {
    RasterOp op;
    Colour source;
    Colour destination;
    Colour expected;
};

TEST_F(RasterTest, EachOperationCombinesSourceDestinationAndBrush) {
    const OpCase cases[] = {
        {RasterOp::SrcCopy, RED, YELLOW, RED},
        {RasterOp::SrcAnd, RED, YELLOW, RED},
        {RasterOp::SrcAnd, YELLOW, CYAN, rgb(0, 255, 0)},
        {RasterOp::SrcPaint, RED, BLUE, rgb(255, 0, 255)},
        {RasterOp::SrcPaint, DARK, rgb(0x21, 0x43, 0x65), rgb(0x33, 0x77, 0x77)},
        {RasterOp::NotSrcCopy, RED, YELLOW, CYAN},
        {RasterOp::NotSrcCopy, DARK, WHITE, rgb(0xED, 0xCB, 0xA9)},
        {RasterOp::PatCopy, RED, YELLOW, BLUE},  // the brush, whatever the source
    };
    for (const OpCase& c : cases) {
        Bitmap src = Bitmap::colour(1, 1);
        Bitmap dst = Bitmap::colour(1, 1);
        Canvas s(src);
        s.selectBrush(Brush{c.source});
        s.patBlt(0, 0, 1, 1);
        Canvas d(dst);
        d.selectBrush(Brush{c.destination});
        d.patBlt(0, 0, 1, 1);
        d.selectBrush(Brush{BLUE});
        d.bitBlt(0, 0, 1, 1, s, 0, 0, c.op);
        EXPECT_EQ(dst.pixel(0, 0), c.expected) << "operation " << static_cast<int>(c.op);
    }
}

TEST_F(RasterTest, ColourToMonochromeMakesTheSourceBackgroundWhite) {
    Bitmap sheet = picture({"r.gb#"});
    struct Case {
        Colour background;
        std::string expected;
    };
    for (const Case& c :
         {Case{WHITE, "#.###"}, Case{rgb(0, 255, 0), "##.##"}, Case{BLACK, "####."}}) {
        Bitmap mask = Bitmap::monochrome(5, 1);
        Canvas from(sheet);
        from.setBackgroundColour(c.background);
        Canvas to(mask);
        to.bitBlt(0, 0, 5, 1, from, 0, 0, RasterOp::SrcCopy);
        EXPECT_EQ(rowsOf(mask)[0], c.expected);
    }
}

TEST_F(RasterTest, MonochromeToColourTakesTheDestinationColours) {
    Bitmap mono = picture({".#.#"}, true);
    // 1 becomes the background colour, 0 the text colour of the destination.
    Bitmap dst = picture({"...."});
    Canvas d(dst);
    d.setTextColour(RED);
    d.setBackgroundColour(BLUE);
    Canvas s(mono);
    d.bitBlt(0, 0, 4, 1, s, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(rowsOf(dst)[0], "brbr");
    // With the default colours a mask ANDed into colour keeps 1 pixels and blackens 0 ones.
    Bitmap work = picture({"rgby"});
    Canvas w(work);
    w.bitBlt(0, 0, 4, 1, s, 0, 0, RasterOp::SrcAnd);
    EXPECT_EQ(rowsOf(work)[0], "r#b#");
    // NOT of the converted source.
    w.bitBlt(0, 0, 4, 1, s, 0, 0, RasterOp::NotSrcCopy);
    EXPECT_EQ(rowsOf(work)[0], "#.#.");
}

TEST_F(RasterTest, MonochromeOperationsStayBlackAndWhite) {
    Bitmap a = picture({".#.#"}, true);
    Bitmap b = picture({"..##"}, true);
    Canvas ca(a);
    Canvas cb(b);
    Bitmap r = Bitmap::monochrome(4, 1);
    Canvas cr(r);
    cr.bitBlt(0, 0, 4, 1, ca, 0, 0, RasterOp::NotSrcCopy);
    EXPECT_EQ(rowsOf(r)[0], "#.#.");
    cr.bitBlt(0, 0, 4, 1, cb, 0, 0, RasterOp::SrcAnd);
    EXPECT_EQ(rowsOf(r)[0], "#.##");
    cr.bitBlt(0, 0, 4, 1, ca, 0, 0, RasterOp::SrcPaint);
    EXPECT_EQ(rowsOf(r)[0], "...#");
    // A bitmap compatible with a canvas has that canvas's kind.
    EXPECT_TRUE(cr.createCompatibleBitmap(2, 2).isMonochrome());
    Bitmap colour = Bitmap::colour(1, 1);
    EXPECT_FALSE(Canvas(colour).createCompatibleBitmap(2, 2).isMonochrome());
}

TEST_F(RasterTest, PixelsOutsideEitherSurfaceAreLeftAlone) {
    Bitmap src = picture({"rr", "bb"});
    Bitmap dst = picture({"....", "....", "...."});
    Canvas s(src);
    Canvas d(dst);
    // Rows -1 and 2 of the source do not exist: only its two real rows arrive.
    d.bitBlt(1, 0, 2, 4, s, 0, -1, RasterOp::SrcCopy);
    EXPECT_EQ(rowsOf(dst), (std::vector<std::string>{"....", ".rr.", ".bb."}));
    // Half beyond the destination's right edge.
    d.bitBlt(3, 0, 2, 1, s, 0, 1, RasterOp::SrcCopy);
    EXPECT_EQ(rowsOf(dst)[0], "...b");
    // Negative size draws nothing.
    d.bitBlt(0, 2, -2, 1, s, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(rowsOf(dst)[2], ".bb.");
}

TEST_F(RasterTest, CopyWithinOneSurfaceHandlesOverlap) {
    Bitmap b = picture({"rgby.", "....."});
    Canvas c(b);
    c.bitBlt(1, 0, 4, 2, c, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(rowsOf(b)[0], "rrgby");
    c.bitBlt(0, 1, 5, 1, c, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(rowsOf(b)[1], "rrgby");
}

// The game's transparent drawing: white in the sheet is transparent.
Bitmap drawTransparent(Bitmap& screen, const Bitmap& sheet, int sx, int sy, int dx, int dy, int w,
                       int h) {
    Canvas scr(screen);
    Canvas sheetDc(const_cast<Bitmap&>(sheet));
    Bitmap mask = Bitmap::monochrome(w, h);
    Bitmap inverse = Bitmap::monochrome(w, h);
    Bitmap work = scr.createCompatibleBitmap(w, h);
    Bitmap sprite = scr.createCompatibleBitmap(w, h);
    Canvas maskDc(mask), inverseDc(inverse), workDc(work), spriteDc(sprite);
    spriteDc.bitBlt(0, 0, w, h, sheetDc, sx, sy, RasterOp::SrcCopy);
    const Colour old = sheetDc.setBackgroundColour(WHITE);
    maskDc.bitBlt(0, 0, w, h, sheetDc, sx, sy, RasterOp::SrcCopy);
    sheetDc.setBackgroundColour(old);
    inverseDc.bitBlt(0, 0, w, h, maskDc, 0, 0, RasterOp::NotSrcCopy);
    workDc.bitBlt(0, 0, w, h, scr, dx, dy, RasterOp::SrcCopy);
    workDc.bitBlt(0, 0, w, h, maskDc, 0, 0, RasterOp::SrcAnd);
    spriteDc.bitBlt(0, 0, w, h, inverseDc, 0, 0, RasterOp::SrcAnd);
    workDc.bitBlt(0, 0, w, h, spriteDc, 0, 0, RasterOp::SrcPaint);
    scr.bitBlt(dx, dy, w, h, workDc, 0, 0, RasterOp::SrcCopy);
    return mask;
}

TEST_F(RasterTest, TransparentSpriteShowsTheBackgroundThroughWhite) {
    const Bitmap sheet = picture({"......", ".r.b#.", "......"});
    Bitmap screen = picture({"gggggg", "gyyyyg", "gggggg"});
    // The sprite is the middle row's cells 1 to 4: a white pixel between red and blue.
    const Bitmap mask = drawTransparent(screen, sheet, 1, 1, 1, 1, 4, 1);
    EXPECT_EQ(rowsOf(mask)[0], "#.##");
    EXPECT_EQ(rowsOf(screen), (std::vector<std::string>{"gggggg", "gryb#g", "gggggg"}));
}

}  // namespace
}  // namespace vomakl::ui
