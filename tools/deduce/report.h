#pragma once
// What vomakl-deduce prints of a deduction.

#include <string>

#include "game/deduction/deduction.h"

namespace vomakl {

// The number of agreeing fleets (exact, or estimated and marked so), the reading of the
// enemy's volleys, each cell's chance of a ship overall and per type as boards of rows, and
// the certain cells.
std::string deductionReport(const Observation& seen, const Deduction& d);

}  // namespace vomakl
