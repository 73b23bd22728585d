#pragma once
// What the judgement panel shows and where it stands: the shots still to mark in this round
// and how much of each type of the opponent's fleet is left, as far as the player's own hit
// reports tell. It never looks at the opponent's grid.

#include <array>
#include <string>

#include "geometry/geometry.h"
#include "game/state.h"
#include "screen/pull_on_screen.h"
#include "screen/window_layout.h"

namespace vomakl {

inline constexpr int JUDGEMENT_TEXT_X = 4;

// The four lines (CP932): "残り弾数：%2d" with volleySize - marksPlaced, then for Battleship,
// Cruiser and Destroyer the cells not yet hit over the ship length, cut to one decimal, from
// the hits of the rounds already resolved (1 to currentRound - 1, never beyond 30).
std::array<std::string, 4> judgementTexts(const Game& game);

// The top of line i (0 to 3): 5, lineHeight + 7, 2 x lineHeight + 9, 3 x lineHeight + 11.
constexpr int judgementLineY(int line, int lineHeight) {
    return 5 + line * (lineHeight + 2);
}

// Under the radar board, in the main window's client pixels.
WindowRect judgementPanelRect(const BoardGeometry& g, const ScreenMetrics& m);

// The main window's font as the layout functions take it.
constexpr FontMetrics fontMetrics(const BoardMetrics& g) {
    return {g.charWidth, g.lineHeight, g.labelWidth};
}

}  // namespace vomakl
