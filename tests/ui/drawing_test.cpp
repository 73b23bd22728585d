// Lines, rectangles and pattern fills: which pixels they cover, with pens of one and two
// pixels, inside the clip.

#include "tests/ui/support.h"

namespace vomakl::ui {
namespace {

using testsupport::picture;
using testsupport::rowsOf;

// Adds nothing to the common fixture: each test draws on a bitmap of its own.
class DrawingTest : public testsupport::UiTest {};

struct LineCase {
    Point from;
    Point to;
    int width;
    // One string per row and one character per pixel, where '.' is white and '#' is black.
    std::vector<std::string> expected;
};

TEST_F(DrawingTest, LinesIncludeTheStartAndExcludeTheEnd) {
    const LineCase cases[] = {
        {{1, 1}, {4, 1}, 1, {"......", ".###..", "......", "......"}},
        {{4, 1}, {1, 1}, 1, {"......", "..###.", "......", "......"}},
        {{2, 0}, {2, 3}, 1, {"..#...", "..#...", "..#...", "......"}},
        {{2, 3}, {2, 0}, 1, {"......", "..#...", "..#...", "..#..."}},
        {{0, 0}, {3, 3}, 1, {"#.....", ".#....", "..#...", "......"}},
        {{2, 2}, {2, 2}, 1, {"......", "......", "......", "......"}},
        // A 2-pixel pen covers a square at every pixel of the thin line, one pixel up and
        // to the left of it.
        {{1, 2}, {4, 2}, 2, {"......", "####..", "####..", "......"}},
        {{3, 1}, {3, 3}, 2, {"..##..", "..##..", "..##..", "......"}},
    };
    for (const LineCase& c : cases) {
        // A new white picture for each case, so no line is left over from the case before.
        Bitmap b = picture({"......", "......", "......", "......"});
        Canvas cv(b);
        cv.selectPen(Pen{BLACK, c.width});
        cv.moveTo(c.from.x, c.from.y);
        cv.lineTo(c.to.x, c.to.y);
        EXPECT_EQ(rowsOf(b), c.expected) << c.from.x << "," << c.from.y << " to " << c.to.x << ","
                                         << c.to.y << " width " << c.width;
        // The position ends on the point that was not painted. The next line starts there and
        // paints it, which is how chained lines close their corners.
        EXPECT_EQ(cv.position(), c.to);
    }
}

TEST_F(DrawingTest, ChainedLinesCloseTheirCorners) {
    // The balloon's frame: a white pen down and left, then black up and right.
    Bitmap b = Bitmap::colour(8, 7);
    Canvas c(b);
    // With these sizes w - 4 is 4 and h - 4 is 3. The inner frame spans columns 2 to 4 and rows 2
    // and 3, and the outer lines run along column 7 and row 6.
    const int w = 8, h = 7;
    c.selectBrush(Brush{rgb(0, 255, 0)});
    c.patBlt(0, 0, w, h);
    const Pen old = c.selectPen(WHITE_PEN);
    c.moveTo(w - 4, 2);
    c.lineTo(w - 4, h - 4);
    c.lineTo(2, h - 4);
    // Changing the pen keeps the position, so the black line goes on from (2, 3), the pixel that
    // the white line left out.
    c.selectPen(BLACK_PEN);
    c.lineTo(2, 2);
    c.lineTo(w - 4, 2);
    c.moveTo(w - 1, 0);
    c.lineTo(w - 1, h - 1);
    // The line stops before column 0, which therefore stays green in the last expected row.
    c.lineTo(0, h - 1);
    EXPECT_EQ(c.selectPen(old), BLACK_PEN);
    EXPECT_EQ(rowsOf(b), (std::vector<std::string>{"ggggggg#", "ggggggg#", "gg##.gg#", "gg#..gg#",
                                                   "ggggggg#", "ggggggg#", "g#######"}));
}

TEST_F(DrawingTest, RectangleIsOutlinedWithThePenAndFilledWithTheBrush) {
    Bitmap b = picture({".....", ".....", ".....", "....."});
    Canvas c(b);
    c.selectBrush(Brush{rgb(255, 0, 0)});
    c.rectangle(0, 0, 4, 3);  // right and bottom lie outside
    EXPECT_EQ(rowsOf(b), (std::vector<std::string>{"####.", "#rr#.", "####.", "....."}));
    // Edges given the other way round mean the same rectangle.
    c.selectBrush(WHITE_BRUSH);
    c.patBlt(0, 0, 5, 4);
    c.selectBrush(Brush{rgb(0, 0, 255)});
    // The corners are put in order first, giving columns 2 to 4 and rows 1 to 3, again without the
    // right and bottom edges.
    c.rectangle(5, 4, 2, 1);
    EXPECT_EQ(rowsOf(b), (std::vector<std::string>{".....", "..###", "..#b#", "..###"}));
}

TEST_F(DrawingTest, PatternFillUsesTheBrushWithNegativeSizesToo) {
    Bitmap b = picture({"....", "....", "...."});
    Canvas c(b);
    // Selecting a brush returns the one before it, and on a new canvas that is the white one.
    EXPECT_EQ(c.selectBrush(LIGHT_GREY_BRUSH), WHITE_BRUSH);
    c.selectBrush(Brush{rgb(0, 0, 255)});
    c.patBlt(1, 0, 2, 2);
    c.selectBrush(Brush{rgb(255, 255, 0)});
    // Negative sizes extend up and left from the given point, so (4, 3) with -1 by -1 covers just
    // the pixel (3, 2).
    c.patBlt(4, 3, -1, -1);
    EXPECT_EQ(rowsOf(b), (std::vector<std::string>{".bb.", ".bb.", "...y"}));
}

TEST_F(DrawingTest, ColoursOnAMonochromeBitmapBecomeBlackOrWhite) {
    Bitmap b = Bitmap::monochrome(3, 1);
    Canvas c(b);
    c.selectBrush(Brush{rgb(255, 255, 0)});
    c.patBlt(0, 0, 1, 1);
    c.selectBrush(Brush{rgb(0, 0, 128)});
    c.patBlt(1, 0, 1, 1);
    c.selectBrush(LIGHT_GREY_BRUSH);
    c.patBlt(2, 0, 1, 1);
    // Yellow and light grey turn white, dark blue turns black.
    EXPECT_EQ(rowsOf(b)[0], ".#.");
}

TEST_F(DrawingTest, ColoursAreRedPlus256GreenPlus65536Blue) {
    EXPECT_EQ(rgb(1, 2, 3), 1u + 256u * 2u + 65536u * 3u);
    // Only the low byte of each part counts: 263 becomes 7, -1 becomes 255 and 512 becomes 0.
    // Without this cut a large red would spill into green.
    EXPECT_EQ(rgb(256 + 7, -1, 512), rgb(7, 255, 0));
    EXPECT_EQ(redOf(rgb(10, 20, 30)), 10);
    EXPECT_EQ(greenOf(rgb(10, 20, 30)), 20);
    EXPECT_EQ(blueOf(rgb(10, 20, 30)), 30);
}

}  // namespace
}  // namespace vomakl::ui
