// Window and dialog geometry at start-up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/layout.h"
#include "platform/text/text.h"

namespace vomakl {
namespace {

using namespace vomakl::literals;

// Pins the start-up geometry to worked pixel values: the main window and what is placed from it, a
// window centred over it, and the notice dialog. Screen, font and rules are passed in as plain
// values; screen() varies the screen's size and keeps the frame and caption sizes fixed, and the
// expected numbers depend on these. A WindowRect holds position and size, a Rect its edges: {65,
// 58, 894, 651} and {65, 58, 959, 709} are the same window.
ScreenMetrics screen(int w, int h) {
    ScreenMetrics m;
    m.screenWidth = w;
    m.screenHeight = h;
    m.cxFrame = 4;
    m.cyFrame = 4;
    m.cyCaption = 18;
    m.cxDlgFrame = 3;
    m.cyDlgFrame = 3;
    m.cyBorder = 1;
    return m;
}

RuleSet rules(int n, int b, int c, int d) {
    RuleSet r;
    r.boardSize = n;
    r.shipCount = {b, c, d};
    return r;
}

TEST(StartupLayout, MainWindowRectangle) {
    struct Case {
        const char* what;
        ScreenMetrics m;
        RuleSet rules;
        WindowRect expected;
    };
    // Margins are halved and rounded down: (1024 - 894) / 2 = 65 and (768 - 651) / 2 = 58. Width
    // and height are limited to the screen separately, so on 600 x 768 only the width is cut and
    // the height of 455 keeps its margin of 156.
    const std::vector<Case> cases = {
        {"the worked example", screen(1024, 768), rules(10, 1, 1, 2), {65, 58, 894, 651}},
        {"odd margin truncates", screen(1023, 767), rules(10, 1, 1, 2), {64, 58, 894, 651}},
        {"battleships set the width", screen(1024, 768), rules(5, 3, 3, 3), {257, 158, 510, 451}},
        {"small cells on a small screen", screen(800, 600), rules(10, 1, 1, 2), {93, 72, 614, 455}},
        {"a screen smaller than the window",
         screen(600, 400),
         rules(10, 1, 1, 2),
         {0, 0, 600, 400}},
        {"narrower only", screen(600, 768), rules(10, 1, 1, 2), {0, 156, 600, 455}},
    };
    for (const Case& c : cases) {
        const int cellSize = cellSizeForScreen(c.m.screenWidth);
        EXPECT_EQ(mainWindowRect(c.m, cellSize, c.rules), c.expected) << c.what;
    }
}

TEST(StartupLayout, WindowsPlacedFromTheMainWindow) {
    const FontMetrics font{8, 18, 16};
    const ScreenMetrics m = screen(1024, 768);
    const WindowRect main{65, 58, 894, 651};
    EXPECT_EQ(fireButtonRect(main, m, font), (WindowRect{806, 620, 80, 27}));
    // The height is one and a half font heights rounded down, 18 to 27 and 17 to 25, while the
    // bottom edge stays at 647.
    EXPECT_EQ(fireButtonRect(main, m, FontMetrics{8, 17, 16}), (WindowRect{806, 622, 80, 25}));
    // From the set-up on, and from each round on: toward the fleet board, but never out of
    // the window's right side.
    EXPECT_EQ(fireButtonSetUpRect(main, m, font), (WindowRect{805, 579, 80, 27}));
    EXPECT_EQ(fireButtonRoundRect(main, m, font, 482), (WindowRect{482, 579, 144, 27}));
    // A button 144 wide at 800 would pass the window's width of 894, so it moves left to 744.
    EXPECT_EQ(fireButtonRoundRect(main, m, font, 800).x, 744);


    EXPECT_EQ(matchTableSize(21, m, font), (Size{312, 264}));
    EXPECT_EQ(matchTableSize(21, m, FontMetrics{7, 18, 14}), (Size{274, 264}));
    EXPECT_EQ(matchTableSize(30, m, FontMetrics{16, 16, 32}), (Size{828, 240}));
}

TEST(StartupLayout, CentreOverMain) {
    struct Case {
        const char* what;
        Rect main;
        Size window;
        Point expected;
    };
    // The limit at the right and bottom must come before the one at 0. A window 2000 wide on a
    // screen of 1024 is first moved to -976 and then to 0; the other way round it would end at
    // -976.
    const std::vector<Case> cases = {
        {"centred", {65, 58, 959, 709}, {300, 200}, {362, 283}},
        {"odd sums truncate", {0, 0, 101, 101}, {10, 10}, {45, 45}},
        {"past the right edge", {524, 0, 1024, 500}, {600, 100}, {424, 200}},
        {"past the bottom edge", {0, 568, 500, 768}, {100, 400}, {200, 368}},
        {"off the left and top", {-400, -300, 0, 0}, {300, 200}, {0, 0}},
        {"larger than the screen", {65, 58, 959, 709}, {2000, 1000}, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(centreOverMain(c.main, c.window, 1024, 768), c.expected) << c.what;
    }
}

TEST(StartupLayout, NoticeDialogSizedToItsText) {
    const ScreenMetrics m = screen(1024, 768);
    const FontMetrics font{8, 16, 16};
    const Size button{56, 23};
    struct Case {
        const char* what;
        std::string text;
        int longest;
        int lines;
    };
    // Length is counted in CP932 bytes, so seven double-byte characters make 14. Text without a
    // single character still counts as 1 wide, and each line break opens a further line.
    const std::vector<Case> cases = {
        {"empty", "", 1, 1},
        {"two lines, the longer of 16 bytes", "0123456789abcdef\nshort", 16, 2},
        {"double-byte characters count two", "貴方の勝ちです"_sj, 14, 1},
        {"a final line break adds a line", "abc\n", 3, 2},
        {"only line breaks", "\n\n", 1, 3},
    };
    for (const Case& c : cases) {
        const NoticeLayout l = noticeLayout(c.text, button, m, font);
        const int textWidth = 8 * c.longest;
        const int textHeight = 16 * c.lines;
        EXPECT_EQ(l.text, (WindowRect{8, 16, textWidth, textHeight})) << c.what;
        EXPECT_EQ(l.dialog, (Size{textWidth + 22, 18 + 9 + 32 + 23 + textHeight + 4})) << c.what;
        EXPECT_EQ(l.button, (Point{textWidth + 22 - 3 - 8 - 56, textHeight + 32})) << c.what;
    }
    // The worked sizes of the empty notice, as numbers.
    const NoticeLayout empty = noticeLayout("", button, m, font);
    // One character by one line of text: 8 + 22 = 30 wide and 18 + 9 + 32 + 23 + 16 + 4 = 102
    // high. The button is placed back from the right side, 30 - 3 - 8 - 56 = -37.
    EXPECT_EQ(empty.dialog, (Size{30, 102}));
    EXPECT_EQ(empty.button, (Point{-37, 48}));
}

}  // namespace
}  // namespace vomakl
