/*
 * Computes window and control positions by integer arithmetic on the screen, the frame metrics,
 * the cell size and the font. The main window's rectangle comes first, because the fire button
 * functions measure back from its width and height to get positions inside it. They do not use its
 * x and y.
 */
#include "app/layout.h"

#include <algorithm>

namespace vomakl {
WindowRect mainWindowRect(const ScreenMetrics& m, int cellSize, const RuleSet& rules,
                          const FontMetrics& font) {
    const int c = cellSize;
    const int n = rules.boardSize;
    // Takes the widest of four needs. With c = 20, two battleships need 2 * (4 * 20 + 10) = 180
    // pixels; a destroyer's 2 * (c + 5) is the same pattern, two cells plus 10.
    int width = std::max(
        {rules.shipCount[Battleship] * (4 * c + 10), rules.shipCount[Cruiser] * (3 * c + 10),
         rules.shipCount[Destroyer] * 2 * (c + 5), 2 * (n * c + m.cxFrame + font.labelWidth) + 22});
    width = std::min(width, m.screenWidth);
    int height = (n + 4) * c + 2 * (m.cyCaption + 2 * m.cyFrame + font.lineHeight) + 7;
    height = std::min(height, m.screenHeight);
    // Both sizes are already capped at the screen's, so neither offset can be negative.
    return {(m.screenWidth - width) / 2, (m.screenHeight - height) / 2, width, height};
}

WindowRect fireButtonRect(const WindowRect& main, const ScreenMetrics& m, const FontMetrics& font) {
    const int height = (3 * font.lineHeight) / 2;
    return {main.width - 11 * font.charWidth, main.height - height - m.cyFrame, 10 * font.charWidth,
            height};
}

WindowRect fireButtonSetUpRect(const WindowRect& main, const ScreenMetrics& m,
                               const FontMetrics& font) {
    const int height = (3 * font.lineHeight) / 2;
    const int width = 5 * font.labelWidth;
    return {main.width - 3 * m.cxDlgFrame - width,
            main.height - 2 * m.cyCaption - 3 * m.cyDlgFrame - height, width, height};
}

WindowRect fireButtonRoundRect(const WindowRect& main, const ScreenMetrics& m,
                               const FontMetrics& font, int fleetLeft) {
    const int height = (3 * font.lineHeight) / 2;
    const int width = 9 * font.labelWidth;
    // With fleetLeft 500, a main width of 600, cyDlgFrame 3 and labelWidth 16, the button is 144
    // wide and its limit is 600 - 6 - 144 = 450, so x is 450.
    return {std::min(fleetLeft, main.width - 2 * m.cyDlgFrame - width),
            main.height - 3 * m.cyDlgFrame - 2 * m.cyCaption - height, width, height};
}

NoticeLayout noticeLayout(std::string_view text, Size button, const ScreenMetrics& m,
                          const FontMetrics& font) {
    int lines = 1;
    std::size_t longest = 1;
    std::size_t start = 0;
    // Runs one step past the last byte so that the last line, which has no "\n" after it, is
    // measured too: "ab\ncde" gives two lines and a longest of 3.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            longest = std::max(longest, i - start);
            start = i + 1;
            lines += i < text.size() ? 1 : 0;
        }
    }
    const int textWidth = font.charWidth * static_cast<int>(longest);
    const int textHeight = font.lineHeight * lines;
    NoticeLayout l;
    l.dialog.width = textWidth + 2 * (m.cxDlgFrame + font.charWidth);
    l.dialog.height = m.cyCaption + 3 * m.cyDlgFrame + 2 * font.lineHeight + button.height +
                      textHeight + 4 * m.cyBorder;
    l.text = {font.charWidth, font.lineHeight, textWidth, textHeight};
    l.button = {l.dialog.width - m.cxDlgFrame - font.charWidth - button.width,
                textHeight + 2 * font.lineHeight};
    return l;
}

}  // namespace vomakl
