#pragma once
// Marking the targets of a volley on the radar board, the shot marks of both boards and
// the opponent's fleet shown at the end. Plain logic: what changes and what is to be drawn.

#include <optional>
#include <vector>

#include "board/table.h"
#include "game/state.h"
#include "geometry/geometry.h"

namespace vomakl {

// Left press while aiming: marks a free radar cell with the current round while the
// volley has room. Returns the marked cell, which then needs its shot mark drawn.
std::optional<CellPos> markTargetCell(Table& table, int x, int y);

// Right press while aiming: takes back a target of this round. Returns the cell, whose
// interior then needs erasing to the board colour. Earlier rounds' marks stay.
std::optional<CellPos> unmarkTargetCell(Table& table, int x, int y);

struct ShotMark {
    BoardSide side = BoardSide::Radar;
    int col = 0;
    int row = 0;
    int round = 0;
    bool operator==(const ShotMark&) const = default;
};

// Every shot mark of both boards in drawing order: row by row, column by column, the
// opponent's shot on the fleet board before the own shot on the radar board. Rounds
// after the current one, and values that are no round at all, are left out.
std::vector<ShotMark> allShotMarks(const Game& game);

// The reveal record (record 9) set from foePlacements[i] as a sprite on the radar board;
// false, leaving the record alone, if that entry holds no ship.
bool setRevealRecord(Table& table, int i);

}  // namespace vomakl
