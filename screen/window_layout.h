#pragma once
// The measures every window of the game is laid out with: the main window's font (the
// screen's frame metrics are ScreenMetrics), sizes, and the rule for opening a window over
// the main window.
// Integer arithmetic; divisions truncate toward zero.

#include "geometry/geometry.h"
#include "screen/pull_on_screen.h"

namespace vomakl {

// The main window's font; the start values are in force until the main window has
// measured its font.
struct FontMetrics {
    int charWidth = 16;
    int lineHeight = 16;
    int labelWidth = 32;  // always 2 x charWidth
};

// The match table window's size as created, for roundLimit rounds.
Size matchTableSize(int roundLimit, const ScreenMetrics& m, const FontMetrics& font);

// The top left corner that centres a window of the given size over the main window's
// outer rectangle; a window reaching past the right or bottom screen edge is moved back,
// and the top left corner is kept on the screen when the window is larger than it.
Point centreOverMain(const Rect& main, Size window, int screenWidth, int screenHeight);

}  // namespace vomakl
