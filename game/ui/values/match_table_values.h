#pragma once
// What the match table shows and where its window stands. The K rounds of the match lie in
// three bands of P = K / 3 rounds, one under the other; each band has a row of round numbers
// and one row of hit counts per ship type.

#include <string>
#include <string_view>
#include <vector>

#include "game/state.h"
#include "screen/pull_on_screen.h"
#include "screen/window_layout.h"

namespace vomakl {

struct MatchTableLayout {
    int rounds = 0;         // K
    int roundsPerBand = 0;  // P = K / 3
    int rowHeight = 0;      // g = lineHeight + 2
    int labelColumn = 0;    // A = 3 x labelWidth + 6
    int roundColumn = 0;    // B = 3 x charWidth
};
MatchTableLayout matchTableLayout(int roundLimit, const FontMetrics& font);

// Row 0 of a band holds the round numbers; rows 1 to 3 the hits on Battleships, Cruisers
// and Destroyers.
inline constexpr int ROUND_NUMBER_ROW = 0;

// One text of the table (CP932) with its top and its left edge (labels) or centre (numbers).
struct TableText {
    int round = 0;  // 0 for a row label
    int row = 0;    // 0 to 3 within the band
    int x = 0;
    int y = 0;
    std::string text;
};

// The row labels "回　戦", "戦　艦", "巡洋艦", "駆逐艦" of each band, left-aligned at x = 2.
std::vector<TableText> matchTableLabels(const MatchTableLayout& l);
// Every round number "%2d" from the start of the match, then the hit counts "%2d" of the
// rounds 1 up to currentRound but not beyond K, all centred in their columns.
std::vector<TableText> matchTableCells(const Game& game, const MatchTableLayout& l);

// The window that fits the table exactly (the window is created wider: matchTableSize).
Size matchTableFittedSize(int roundLimit, const ScreenMetrics& m, const FontMetrics& font);

// Game set-up: where the match table goes for the stored "RWIN" text (empty: none stored).
// No stored position (x = 0): its current size, centred over the main window. Otherwise the
// fitted size at the stored corner, pulled fully onto the screen whatever the stored width
// and height said, so that no settings file can put the table out of reach.
WindowRect matchTablePlacement(std::string_view rwin, const Rect& main, Size current,
                               int roundLimit, const ScreenMetrics& m, const FontMetrics& font);

}  // namespace vomakl
