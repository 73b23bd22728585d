/*
 * Pure arithmetic on sizes and rectangles, touching no window.
 */
#include "screen/window_layout.h"

namespace vomakl {

Size matchTableSize(int roundLimit, const ScreenMetrics& m, const FontMetrics& font) {
    // With 10 rounds and the start font the width is 240 + 96 + 6 = 342 plus both side frames.
    return {(roundLimit * font.charWidth * 3) / 2 + 3 * font.labelWidth + 6 + 2 * m.cxDlgFrame,
            m.cyCaption + 12 * font.lineHeight + 2 * m.cyDlgFrame + 24};
}

Point centreOverMain(const Rect& main, Size window, int screenWidth, int screenHeight) {
    // A main window from 100 to 500 and a width of 200 give x = 200.
    return {
        pullOnScreen((main.left + main.right - window.width) / 2, window.width, screenWidth),
        pullOnScreen((main.top + main.bottom - window.height) / 2, window.height, screenHeight)};
}

}  // namespace vomakl
