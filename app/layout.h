#pragma once
// Where the windows stand at start-up and where dialogs open, as pure functions of the
// screen, the system's frame metrics and the font. Integer arithmetic; divisions truncate
// toward zero.

#include <string_view>

#include "game/state.h"
#include "screen/pull_on_screen.h"
#include "screen/window_layout.h"

namespace vomakl {

// The main window's outer rectangle, centred on the screen and at most the screen's size.
// font holds the start values when this is computed.
WindowRect mainWindowRect(const ScreenMetrics& m, int cellSize, const RuleSet& rules,
                          const FontMetrics& font = {});

// The fire button's rectangle in the main window's client pixels.
WindowRect fireButtonRect(const WindowRect& main, const ScreenMetrics& m, const FontMetrics& font);

// The fire button from the game set-up on ("配置完了"), and from each round's start on, where
// it moves toward the fleet board but stays inside a narrow window.
WindowRect fireButtonSetUpRect(const WindowRect& main, const ScreenMetrics& m,
                               const FontMetrics& font);
WindowRect fireButtonRoundRect(const WindowRect& main, const ScreenMetrics& m,
                               const FontMetrics& font, int fleetLeft);
// The notice dialog laid out around its text (CP932, lines separated by "\n"; bytes are
// counted, at least one line and one byte wide), for a button of the given size.
struct NoticeLayout {
    Size dialog;      // outer size
    WindowRect text;  // the static text, client pixels
    Point button;     // the button's top left corner, client pixels
};
NoticeLayout noticeLayout(std::string_view text, Size button, const ScreenMetrics& m,
                          const FontMetrics& font);

}  // namespace vomakl
