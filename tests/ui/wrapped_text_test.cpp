// Wrapped text far longer than its rectangle: only the lines that fit whole are drawn, each
// with its own words at its own place, and every other pixel keeps the page's colour; line
// breaks by CR LF, CR or LF, a zero byte and a cut double-byte character at the end change
// nothing of that.

#include "platform/text/text.h"
#include "tests/ui/support.h"

namespace vomakl::ui {
namespace {

using namespace vomakl::literals;

class WrappedTextTest : public testsupport::UiTest {};

constexpr int PAGE_W = 240, PAGE_H = 120;

Bitmap whitePage() {
    Bitmap b = Bitmap::colour(PAGE_W, PAGE_H);
    Canvas c(b);
    c.patBlt(0, 0, PAGE_W, PAGE_H);
    return b;
}

// A rectangle widthInChars average characters wide (one pixel to spare) and two lines plus
// six pixels high, as the balloon's text area is three lines plus six: the part-line below
// the last whole line is where the rest of the text must not show.
Rect boxFor(const Canvas& c, int widthInChars) {
    const TextMetrics m = c.textMetrics();
    return Rect::xywh(6, 4, widthInChars * m.averageCharWidth + 1, 2 * m.height + 6);
}

// Pixels that are not white outside the area.
int inkOutside(const Bitmap& b, const Rect& area) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const bool inside =
                x >= area.left && x < area.right && y >= area.top && y < area.bottom;
            n += !inside && b.pixel(x, y) != WHITE;
        }
    }
    return n;
}

// The boxes of the first `lines` lines of r.
Rect lineBoxes(const Rect& r, std::size_t lines, int lineHeight) {
    return {r.left, r.top, r.right, r.top + static_cast<int>(lines) * lineHeight};
}

// The first row in which the two pictures differ, or -1.
int firstDifferingRow(const Bitmap& a, const Bitmap& b) {
    const std::vector<std::string> ra = testsupport::rowsOf(a), rb = testsupport::rowsOf(b);
    for (std::size_t y = 0; y < ra.size() && y < rb.size(); ++y) {
        if (ra[y] != rb[y]) {
            return static_cast<int>(y);
        }
    }
    return ra.size() == rb.size() ? -1 : static_cast<int>(std::min(ra.size(), rb.size()));
}

struct Case {
    const char* what;
    std::string text;
    int widthInChars;
    std::vector<std::string> shown;  // the lines that must be seen, top to bottom
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"words",
         "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk",
         9,
         {"aaaa bbbb", "cccc dddd"}},
        {"one long word", std::string(60, 'x'), 9, {"xxxxxxxxx", "xxxxxxxxx"}},
        {"Japanese",
         "あいうえおかきくけこさしすせそたちつてと"_sj,
         8,
         {"あいうえ"_sj, "おかきく"_sj}},
        {"CR LF", "ab\r\ncd\r\nef\r\ngh", 9, {"ab", "cd"}},
        {"lone CR", "ab\rcd\ref", 9, {"ab", "cd"}},
        {"lone LF", "ab\ncd\nef", 9, {"ab", "cd"}},
        {"empty line", "ab\n\ncd", 9, {"ab", ""}},
        {"zero byte", std::string("aaaa bbbb\0cccc dddd eeee", 24), 9, {"aaaa bbbb"}},
        {"zero byte within a line", std::string("ab\0cd", 5), 9, {"ab"}},
        {"lead byte cut off at the end",
         "aaaa bbbb cccc dddd eeee\x82",
         9,
         {"aaaa bbbb", "cccc dddd"}},
        {"lead byte at the end, shown", "ab cd\x82", 9, {"ab cd\x82"}},
        {"Japanese with a lead byte at the end",
         "あいうえおかきくけこ\x82"_sj,
         8,
         {"あいうえ"_sj, "おかきく"_sj}},
    };
    return all;
}

TEST_F(WrappedTextTest, ATextLongerThanItsRectangleShowsOnlyTheLinesThatFit) {
    for (const Case& c : cases()) {
        Bitmap wrapped = whitePage();
        Canvas w(wrapped);
        w.setBackgroundMode(BackgroundMode::Transparent);
        const Rect r = boxFor(w, c.widthInChars);
        const int lh = w.textMetrics().height;
        w.drawWrappedText(r, c.text);

        EXPECT_EQ(inkOutside(wrapped, lineBoxes(r, c.shown.size(), lh)), 0) << c.what;

        // Each line where it belongs, and nothing drawn over it.
        Bitmap expected = whitePage();
        Canvas e(expected);
        e.setBackgroundMode(BackgroundMode::Transparent);
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            e.textOut(r.left, r.top + static_cast<int>(i) * lh, c.shown[i]);
        }
        EXPECT_EQ(firstDifferingRow(wrapped, expected), -1) << c.what;
    }
}

TEST_F(WrappedTextTest, OpaqueTextFillsOnlyTheLinesItDraws) {
    for (const Case& c : cases()) {
        Bitmap b = whitePage();
        Canvas w(b);
        w.setBackgroundMode(BackgroundMode::Opaque);
        w.setBackgroundColour(rgb(0, 0, 255));
        const Rect r = boxFor(w, c.widthInChars);
        const int lh = w.textMetrics().height;
        w.drawWrappedText(r, c.text);
        EXPECT_EQ(inkOutside(b, lineBoxes(r, c.shown.size(), lh)), 0) << c.what;
        EXPECT_EQ(b.pixel(r.left, r.top), rgb(0, 0, 255)) << c.what;  // the first line's box
    }
}

// A rectangle lower than one line still shows the top of the first, clipped to it.
TEST_F(WrappedTextTest, ARectangleLowerThanALineShowsTheFirstLineClipped) {
    Bitmap b = whitePage();
    Canvas c(b);
    const int lh = c.textMetrics().height;
    const Rect r = Rect::xywh(6, 4, 80, lh / 2);
    c.drawWrappedText(r, "HHHH HHHH HHHH HHHH HHHH HHHH");
    EXPECT_EQ(inkOutside(b, r), 0);
    EXPECT_GT(inkOutside(b, {0, 0, 0, 0}), 0) << "nothing drawn";
}

}  // namespace
}  // namespace vomakl::ui
