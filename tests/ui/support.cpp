/*
 * Lets tests write and read pixels as text. One small table of colours turns characters into
 * brushes for drawing, and is searched backwards to turn pixels into characters. The readers for
 * bitmaps and for windows share that search, so their rows compare directly. The application is
 * built on the first call and then handed to each later caller.
 */
#include "tests/ui/support.h"

#include <cstdlib>

namespace vomakl::ui::testsupport {

Application& app() {
    // The arguments are static as well, so they stay valid as long as the application does.
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static Application application(argc, argv);
    return application;
}

namespace {

Colour colourOf(char c) {
    switch (c) {
        case '#':
            return BLACK;
        case 'r':
            return rgb(255, 0, 0);
        case 'g':
            return rgb(0, 255, 0);
        case 'b':
            return rgb(0, 0, 255);
        case 'y':
            return rgb(255, 255, 0);
        default:
            return WHITE;
    }
}

char charOf(Colour c) {
    // '.' is found through the default case of colourOf. That case also turns '?' into white, so a
    // row holding '?' does not survive a round trip.
    for (char ch : std::string("#.rgby")) {
        if (colourOf(ch) == c) {
            return ch;
        }
    }
    return '?';
}

}  // namespace

Bitmap picture(const std::vector<std::string>& rows, bool mono) {
    const int h = static_cast<int>(rows.size());
    // The first row sets the width, so later rows need at least as many characters. An empty list
    // gives a 0 x 0 bitmap.
    const int w = h ? static_cast<int>(rows[0].size()) : 0;
    Bitmap b = mono ? Bitmap::monochrome(w, h) : Bitmap::colour(w, h);
    Canvas c(b);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            c.selectBrush(
                Brush{colourOf(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])});
            c.patBlt(x, y, 1, 1);
        }
    }
    return b;
}

std::vector<std::string> rowsOf(const Bitmap& b) {
    std::vector<std::string> out;
    for (int y = 0; y < b.height(); ++y) {
        std::string row;
        for (int x = 0; x < b.width(); ++x) {
            row += charOf(b.pixel(x, y));
        }
        out.push_back(row);
    }
    return out;
}

std::vector<std::string> rowsOf(const UiTestDriver& d, const Window& w, const Rect& r) {
    std::vector<std::string> out;
    // The right and bottom edges are excluded.
    for (int y = r.top; y < r.bottom; ++y) {
        std::string row;
        for (int x = r.left; x < r.right; ++x) {
            row += charOf(d.pixel(w, x, y));
        }
        out.push_back(row);
    }
    return out;
}

std::string dataPath(const std::string& relative) {
    const char* root = std::getenv("VOMAKL_UI_TEST_DATA");
    return std::string(root ? root : ".") + "/" + relative;
}

}  // namespace vomakl::ui::testsupport
