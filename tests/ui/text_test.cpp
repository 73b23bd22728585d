// Text: metrics of the game's face, alignment about the given point, opaque and transparent
// backgrounds, word-wrapped text, and CP932 that is cut or broken.

#include "platform/text/text.h"
#include "tests/ui/support.h"

namespace vomakl::ui {
namespace {

using namespace vomakl::literals;

// Text is drawn on white pages and judged by the pixels it leaves: ink finds the box they cover,
// and expectWrappedAs compares wrapped text with the same lines drawn singly. Positions are mostly
// worked out from the canvas's own metrics and widths. The worked numbers below are for the face
// with an average width of 8 pixels.
class TextTest : public testsupport::UiTest {};

// The box around every pixel that is not white.
Rect ink(const Bitmap& b) {
    // The box starts inside out, so the first inked pixel sets all four sides: (3, 2) gives {3, 2,
    // 4, 3}, right and bottom being exclusive. A blank page leaves it inside out, which callers
    // see as empty.
    Rect r{b.width(), b.height(), 0, 0};
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if (b.pixel(x, y) != WHITE) {
                r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1),
                     std::max(r.bottom, y + 1)};
            }
        }
    }
    return r;
}

Bitmap whitePage(int w, int h) {
    Bitmap b = Bitmap::colour(w, h);
    Canvas c(b);
    // Relies on a new canvas having a white brush; ink would count any other colour as text.
    c.patBlt(0, 0, w, h);
    return b;
}

TEST_F(TextTest, TheGameFaceMeasuresHalfWidthCharactersAsTheAverageWidth) {
    Bitmap b = Bitmap::colour(1, 1);
    Canvas c(b);
    const TextMetrics m = c.textMetrics();
    EXPECT_GT(m.height, 12);
    EXPECT_EQ(m.height, m.ascent + m.descent);
    EXPECT_GE(m.externalLeading, 0);
    EXPECT_GT(m.averageCharWidth, 0);
    // Exact widths are checked for this face only; another one has to meet just the general
    // relations above.
    if (app().fontFace() == "IPAGothic") {
        // The game lays text out by bytes: a double-byte character is two average widths.
        EXPECT_EQ(m.averageCharWidth, 8);
        // Two double-byte characters are four bytes, so 32 pixels, against 16 for the two
        // single-byte letters.
        EXPECT_EQ(c.textWidth("ＡＢ"_sj), 4 * m.averageCharWidth);
        EXPECT_EQ(c.textWidth("AB"), 2 * m.averageCharWidth);
    }
}

TEST_F(TextTest, AlignmentPlacesTheTextAboutThePointWithItsTopThere) {
    const std::string text = "VomakL";
    for (TextAlign a : {TextAlign::Left, TextAlign::Centre, TextAlign::Right}) {
        Bitmap b = whitePage(120, 40);
        Canvas c(b);
        c.setBackgroundMode(BackgroundMode::Transparent);
        c.setTextAlign(a);
        c.textOut(60, 10, text);
        const int w = c.textWidth(text);
        const Rect r = ink(b);
        // Six letters of 8 pixels make w 48, so the box starts at 60, 36 or 12.
        const int left = a == TextAlign::Left ? 60 : a == TextAlign::Centre ? 60 - w / 2 : 60 - w;
        // Glyphs need not fill their box: ink may start up to two pixels inside the left edge and
        // end one pixel past the right. Centred, that is a start from 36 to 38 and an end of at
        // most 85.
        EXPECT_GE(r.left, left) << static_cast<int>(a);
        EXPECT_LE(r.right, left + w + 1) << static_cast<int>(a);
        EXPECT_LE(r.left, left + 2) << static_cast<int>(a);
        EXPECT_GE(r.top, 10);
        EXPECT_LE(r.bottom, 10 + c.textMetrics().height);
    }
}

TEST_F(TextTest, OpaqueModeFillsTheTextBoxWithTheBackgroundColour) {
    for (BackgroundMode mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
        Bitmap b = whitePage(60, 30);
        Canvas c(b);
        c.setBackgroundMode(mode);
        c.setBackgroundColour(rgb(0, 0, 255));
        c.setTextColour(rgb(255, 0, 0));
        c.textOut(5, 5, "ii");
        // The box's top-left pixel: no glyph reaches it.
        EXPECT_EQ(b.pixel(5, 5), mode == BackgroundMode::Opaque ? rgb(0, 0, 255) : WHITE);
        // The fill must not spill over the left edge of the box in either mode.
        EXPECT_EQ(b.pixel(4, 5), WHITE);
        bool red = false;
        for (int y = 5; y < 5 + c.textMetrics().height; ++y) {
            for (int x = 5; x < 5 + c.textWidth("ii"); ++x) {
                // Looks for the exact text colour, so at least one glyph pixel must be drawn in it
                // unblended.
                red = red || b.pixel(x, y) == rgb(255, 0, 0);
            }
        }
        EXPECT_TRUE(red);
    }
}

// Wrapped text must look exactly like its lines drawn one under the other.
void expectWrappedAs(const std::string& text, int widthInChars,
                     const std::vector<std::string>& lines) {
    Bitmap wrapped = whitePage(200, 100);
    Canvas w(wrapped);
    const int cw = w.textMetrics().averageCharWidth;
    const int lh = w.textMetrics().height;
    w.setBackgroundMode(BackgroundMode::Transparent);
    // The spare pixel leaves room for a line that fills the width exactly: 6 characters give 49
    // pixels, and three double-byte characters take 48.
    w.drawWrappedText(Rect::xywh(3, 2, widthInChars * cw + 1, 100), text);
    Bitmap expected = whitePage(200, 100);
    Canvas e(expected);
    e.setBackgroundMode(BackgroundMode::Transparent);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines follow each other at the bare text height, with no external leading between them.
        e.textOut(3, 2 + static_cast<int>(i) * lh, lines[i]);
    }
    EXPECT_EQ(testsupport::rowsOf(wrapped), testsupport::rowsOf(expected)) << text::toUtf8(text);
}

TEST_F(TextTest, WrappedTextBreaksBetweenWordsAndJapaneseCharacters) {
    // Seven of the eight places hold "aaa bbb"; all ten characters do not fit. The blank at the
    // break is dropped, so "cc" starts at the left edge.
    expectWrappedAs("aaa bbb cc", 8, {"aaa bbb", "cc"});
    expectWrappedAs("aaa bbb cc", 4, {"aaa", "bbb", "cc"});
    expectWrappedAs("ab\ncd", 20, {"ab", "cd"});
    expectWrappedAs("あいうえお"_sj, 6, {"あいう"_sj, "えお"_sj});
    // Twenty places hold ten double-byte characters, and the first line has exactly ten.
    expectWrappedAs("相手が弾をセットしています。"_sj, 20,
                    {"相手が弾をセットして"_sj, "います。"_sj});
}

TEST_F(TextTest, WrappedTextStaysInsideItsRectangle) {
    Bitmap b = whitePage(100, 60);
    Canvas c(b);
    const std::string longText = "貴方の勝ちです貴方の勝ちです貴方の勝ちです貴方の勝ちです"_sj;
    // Three double-byte characters fit across 50 pixels, so the 28 characters would need ten
    // lines. The box is two lines high, and the rest must not appear below it.
    const Rect box = Rect::xywh(10, 5, 50, c.textMetrics().height * 2);
    c.drawWrappedText(box, longText);
    const Rect r = ink(b);
    EXPECT_GE(r.left, box.left);
    EXPECT_GE(r.top, box.top);
    EXPECT_LE(r.right, box.right);
    EXPECT_LE(r.bottom, box.bottom);
    EXPECT_GT(r.bottom, box.top + c.textMetrics().height);  // two lines were drawn
}

TEST_F(TextTest, CutOrBrokenDoubleByteTextIsDrawnWithAReplacement) {
    const std::string full = "戦艦"_sj;
    const std::string cases[] = {
        full.substr(0, 3),    // the second character cut in half
        std::string("\x82"),  // a lone lead byte
        std::string("A\x81\x20"
                    "B"),                // a lead byte before a blank
        std::string("\xFD\xFE\xFF", 3),  // bytes that are no character at all
    };
    for (const std::string& s : cases) {
        Bitmap b = whitePage(80, 30);
        Canvas c(b);
        c.textOut(2, 2, s);
        // The box is 10 pixels wide, less than one double-byte character, so wrapping must also
        // come to an end when nothing that wide fits.
        c.drawWrappedText(Rect::xywh(2, 2, 10, 20), s);
        EXPECT_GT(c.textWidth(s), 0);
        EXPECT_FALSE(ink(b).isEmpty());
    }
}

}  // namespace
}  // namespace vomakl::ui
