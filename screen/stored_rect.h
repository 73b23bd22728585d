#pragma once
// A window rectangle as the settings file stores it (the match table's "RWIN"): reading it
// back onto the screen, and the text written for it.

#include <optional>
#include <string>
#include <string_view>

#include "screen/pull_on_screen.h"

namespace vomakl {

// "RWIN": x, y, width, height, each an optional "-" and digits followed by any one byte
// ("312 240 186 232" and "0,0,0,0" alike); numbers missing at the end are 0. With a width
// above 0 the position is pulled onto the screen (right and bottom edges first, then 0 as
// the least); with a width of 0 or less it is taken as it stands. x = 0 means "no stored
// position".
WindowRect parseWindowRect(std::string_view text, int screenWidth, int screenHeight);

// The "RWIN" text to write when the main window closes, from the match table's last
// recorded outer rectangle: "left top width height", or nothing when no rectangle was
// recorded or its right edge is not above 0.
std::optional<std::string> rwinValue(const std::optional<Rect>& recorded);

}  // namespace vomakl
