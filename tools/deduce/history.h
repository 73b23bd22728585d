#pragma once
// The history vomakl-deduce reads: plain text, one statement to a line.
//
//   # a comment (also after a statement)
//   board 10            the board size, 4 to 10            (default 10)
//   ships 1 1 2         Battleships, Cruisers, Destroyers, 0 to 3 each (default 1 1 2)
//   power 3 2 2         their attack powers, -1000 to 1000 (default 3 2 2)
//   damage 0            the damage rule, 0 or 1            (default 0)
//   reading full        how the landed shots are read first: full, atleast or ignored
//   round               a resolved round begins; then, for it:
//   shots 4,5 6,1       the own shots, column,row from 0 (more than one line may follow)
//   hits 0 2 0          the hits reported on Battleships, Cruisers, Destroyers
//   landed 9            the enemy's shots that landed on the own board (may be left out)
//
// The rule statements come before the first round. A round without a hits line reported
// no hit.

#include <string>

#include "game/deduction/observation.h"

namespace vomakl {

struct HistoryRead {
    bool ok = false;
    Observation seen;
    int errorLine = 0;  // 1-based
    std::string error;
};

HistoryRead readHistory(const std::string& text);

}  // namespace vomakl
