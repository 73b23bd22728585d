#pragma once
// The value formats of the settings file: parsers for what is read, and the rule for the
// one value whose writing depends on what happened in the run.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/stored_rect.h"  // the stored match table rectangle is a value of the file too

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

}  // namespace vomakl
