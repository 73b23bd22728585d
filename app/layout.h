#pragma once
// Where the windows stand at start-up and where dialogs open, as pure functions of the
// screen, the system's frame metrics and the font. Integer arithmetic; divisions truncate
// toward zero.

#include <string_view>

#include "app/rect.h"
#include "board/geometry.h"
#include "game/state.h"

namespace vomakl {

// The system's metrics, in pixels.
struct SystemMetrics {
    int screenWidth = 0;
    int screenHeight = 0;
    int cxFrame = 0;
    int cyFrame = 0;
    int cyCaption = 0;
    int cxDlgFrame = 0;
    int cyDlgFrame = 0;
    int cyBorder = 0;
};

// The main window's font; the start values are in force until the main window has
// measured its font.
struct FontMetrics {
    int charWidth = 16;
    int lineHeight = 16;
    int labelWidth = 32;  // always 2 x charWidth
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// The main window's outer rectangle, centred on the screen and at most the screen's size.
// font holds the start values when this is computed.
WindowRect mainWindowRect(const SystemMetrics& m, int cellSize, const RuleSet& rules,
                          const FontMetrics& font = {});

// The fire button's rectangle in the main window's client pixels.
WindowRect fireButtonRect(const WindowRect& main, const SystemMetrics& m, const FontMetrics& font);

// The fire button from the game set-up on ("配置完了"), and from each round's start on, where
// it moves toward the fleet board but stays inside a narrow window.
WindowRect fireButtonSetUpRect(const WindowRect& main, const SystemMetrics& m,
                               const FontMetrics& font);
WindowRect fireButtonRoundRect(const WindowRect& main, const SystemMetrics& m,
                               const FontMetrics& font, int fleetLeft);
// The message window: its bottom right corner on the main window's, pulled onto the screen.
WindowRect messageWindowRect(const WindowRect& main, const SystemMetrics& m,
                             const FontMetrics& font);

// The match table window's size as created, for roundLimit rounds.
Size matchTableSize(int roundLimit, const SystemMetrics& m, const FontMetrics& font);

// The top left corner that centres a window of the given size over the main window's
// outer rectangle; a window reaching past the right or bottom screen edge is moved back,
// and the top left corner is kept on the screen when the window is larger than it.
PixelPos centreOverMain(const ScreenRect& main, Size window, int screenWidth, int screenHeight);

// The notice dialog laid out around its text (CP932, lines separated by "\n"; bytes are
// counted, at least one line and one byte wide), for a button of the given size.
struct NoticeLayout {
    Size dialog;      // outer size
    WindowRect text;  // the static text, client pixels
    PixelPos button;  // the button's top left corner, client pixels
};
NoticeLayout noticeLayout(std::string_view text, Size button, const SystemMetrics& m,
                          const FontMetrics& font);

}  // namespace vomakl
