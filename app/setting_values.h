#pragma once
// The value formats of the settings file: parsers for what is read, and the rule for the
// one value whose writing depends on what happened in the run.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/rect.h"

namespace vomakl {

// Leading digits "0" to "9" as a number, no sign and no blanks: "1abc" is 1, "x1" and ""
// are 0. A value past 1000 restarts at 0 before the next digit, so it never overflows.
int parseDigits(std::string_view text);

// The standard decimal conversion: white space skipped, an optional sign, then digits up
// to the first other byte; no digits gives 0. Values beyond int saturate.
int parseDecimal(std::string_view text);

// count numbers separated by commas (a run of commas is one separator, leading commas are
// skipped), each by parseDecimal; numbers missing at the end are 0.
// "10,,20,30,40,50,60" with count 6 gives 10, 20, 30, 40, 50, 60.
std::vector<int> parseNumberList(std::string_view text, int count);

// "RWIN": x, y, width, height, each an optional "-" and digits followed by any one byte
// ("312 240 186 232" and "0,0,0,0" alike); numbers missing at the end are 0. With a width
// above 0 the position is pulled onto the screen (right and bottom edges first, then 0 as
// the least); with a width of 0 or less it is taken as it stands. x = 0 means "no stored
// position".
WindowRect parseWindowRect(std::string_view text, int screenWidth, int screenHeight);

// The "RWIN" text to write when the main window closes, from the match table's last
// recorded outer rectangle: "left top width height", or nothing when no rectangle was
// recorded or its right edge is not above 0.
std::optional<std::string> rwinValue(const std::optional<ScreenRect>& recorded);

}  // namespace vomakl
